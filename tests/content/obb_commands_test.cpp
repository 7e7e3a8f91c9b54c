#include "content/obb/assert_obb_repeatable_command.h"
#include "content/obb/download_obb_repeatable_commands.h"
#include "content/obb/obb.h"
#include "content/obb/retrying_obb_commands.h"
#include "runtime/device/files.h"
#include "support/local_services.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace {

namespace fs = std::filesystem;
using namespace boardgames::obb;
using runtime::ReadFile, runtime::ReplaceFile;
using services::Delivery;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

constexpr const char* kTarget = "/obb/main.obb";
const std::string kContents = "abc";
const std::string kDigest = "900150983CD24FB0D6963F7D28E17F72";

services::Response Served(std::string body, const std::string& digest = kDigest) {
  return {.headers = {{"x-amz-meta-s3cmd-attrs", "uid:1,MD5:" + digest + "/mode:644"}},
          .body = std::move(body)};
}

class ObbCommandsTest : public RuntimeTest {
 protected:
  ObbCommandsTest() {
    device->PlayAndroid();
    server.Publish("obb/main.obb", kContents);
  }

  template <class T, class... Arguments>
  std::shared_ptr<T> Run(Arguments&&... arguments) {
    auto command = Make<T>(std::forward<Arguments>(arguments)...);
    RunToEnd(command);
    return command;
  }

  int Check(const std::string& local) {
    ReplaceFile(file.outPath, local);
    return Run<AssertObbRepeatableCommand>(file)->Status().Code;
  }

  RetryPolicy Recording(int threshold) {
    return {threshold, [this](const ErrorInfo& status) { reported.push_back(status.Code); }};
  }

  LocalServices server;
  const ObbFile file{.url = server.Url(kTarget), .outPath = folder.Path() / "main.obb"};
  std::vector<int> reported;
};

TEST_F(ObbCommandsTest, TheCheckComparesLengthAndThenDigest) {
  EXPECT_THROW(Make<AssertObbRepeatableCommand>(file)->Status(), InvalidOperationException);
  EXPECT_EQ(Check(""), 1);
  EXPECT_THAT(server.Requests(), IsEmpty());
  EXPECT_EQ(Check("ab"), 2);
  EXPECT_EQ(Check("abcd"), 3);
  EXPECT_FALSE(fs::exists(file.outPath));

  server.Answer(kTarget, Served(kContents), 2);
  EXPECT_EQ(Check("abc"), 0);
  EXPECT_EQ(Check("abd"), 1000004);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("S3 Checksum 900150983cd24fb0d6963f7d28e17f72 does not")));

  server.Answer(kTarget, {.body = kContents}, 1);
  EXPECT_EQ(Check("abd"), 0);
  server.Answer(kTarget, Served(kContents, "cut"), 1);
  EXPECT_EQ(Check("abd"), 0);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(ObbCommandsTest, ACheckThatLearnsNothingFailsAndKeepsTheFile) {
  server.Fail(kTarget, 403, 1);
  EXPECT_EQ(Check("abc"), 1000403);
  server.Drop(kTarget, 1);
  EXPECT_EQ(Check("abc"), 900952);
  TestPeer peer;
  peer.Answer("/", {.body = kContents, .delivery = Delivery::Unsized});
  EXPECT_EQ(Run<AssertObbRepeatableCommand>(ObbFile{peer.Url("/"), file.outPath})->Status().Code, -1);
  EXPECT_EQ(ReadFile(file.outPath), "abc");

  const auto unreadable = Run<ValidateObbChecksum>(std::vector{"md5:" + kDigest}, folder.Path() / "missing");
  EXPECT_EQ(unreadable->Status().Code, -1);
  EXPECT_THAT(log.TakeErrors(), SizeIs(7));
}

template <class Download>
class ObbDownloadTest : public ObbCommandsTest {
 protected:
  static constexpr bool kIsV2 = std::same_as<Download, DownloadObbRepeatableCommandV2>;

  int Resume(const std::string& local) {
    ReplaceFile(file.outPath, local);
    return Run<Download>(file)->Status().Code;
  }
};

using Downloads = testing::Types<DownloadObbRepeatableCommandV2, DownloadObbRepeatableCommand>;
TYPED_TEST_SUITE(ObbDownloadTest, Downloads);

TYPED_TEST(ObbDownloadTest, EndsWithTheServersBytesWhetherOrNotItHonoursRanges) {
  const auto fresh = this->template Run<TypeParam>(this->file);
  EXPECT_TRUE(fresh->Success());
  EXPECT_EQ(fresh->DownloadProgress(), 1);
  EXPECT_EQ(fresh->VerifyProgress(), 1);

  EXPECT_EQ(this->Resume("a"), 0);
  EXPECT_EQ(ReadFile(this->file.outPath), kContents);
  EXPECT_EQ(this->server.Requests().at(0).Header("Range"), std::nullopt);
  EXPECT_EQ(this->server.Requests().at(1).Header("Range"), "bytes=1-");

  this->server.Answer(kTarget, Served(kContents), 1);
  EXPECT_EQ(this->Resume("a"), 0);
  EXPECT_EQ(ReadFile(this->file.outPath), kContents);

  EXPECT_EQ(this->Resume("x"), 1000004);
  EXPECT_THAT(this->log.TakeErrors(), SizeIs(1));
}

TYPED_TEST(ObbDownloadTest, AFailureLeavesThePartialFileAsItWas) {
  const auto expectFailure = [this](int code) {
    EXPECT_EQ(this->template Run<TypeParam>(this->file)->Status().Code, code);
    runtime::InjectFileFaults(nullptr);
    EXPECT_EQ(ReadFile(this->file.outPath), "a") << code;
  };
  ReplaceFile(this->file.outPath, "a");

  this->server.Answer(kTarget, {.status = 403, .body = "an error page"}, 1);
  expectFailure(this->kIsV2 ? 1000403 : -1);
  this->server.Answer(kTarget, {.status = 300, .body = "no file"}, 1);
  expectFailure(1000300);
  runtime::FailFileOperation(runtime::FileOperation::Write);
  expectFailure(1000002);
  this->device->android.availableBytes = 1;
  expectFailure(1000002);
  this->server.Stop();
  expectFailure(this->kIsV2 ? 900952 : -1);
  this->device->android.externalStorageMounted = false;
  expectFailure(1000005);
  this->device->reachability = runtime::NetworkReachability::NotReachable;
  expectFailure(1000003);
}

TEST_F(ObbCommandsTest, RetriesAreReportedFromTheThresholdOn) {
  ReplaceFile(file.outPath, "a");
  server.Fail(kTarget, 500, 3);
  Run<AssertObbCommand>(file, Recording(2));
  EXPECT_THAT(std::exchange(reported, {}), ElementsAre(1000500, 1000500, 2));
  log.TakeErrors();

  server.Fail(kTarget, 500, 10);
  const auto download = Run<DownloadObbCommand>(file, Recording(50));
  EXPECT_THAT(reported, ElementsAre(1000500, 0));
  EXPECT_TRUE(download->Success());
}

TEST_F(ObbCommandsTest, ADownloadThatCannotSucceedEndsEvenWithoutCallbacks) {
  server.Fail(kTarget, 403);
  const auto command = Run<AssertOrDownloadObbCommand>(file, RetryPolicy());
  EXPECT_EQ(command->Status().Code, 1000403);
  EXPECT_EQ(command->Progress(), 0);
}

TEST_F(ObbCommandsTest, ADamagedFileIsFetchedAfreshAndASoundOneIsLeftAlone) {
  ReplaceFile(file.outPath, "abd");
  ReplaceFile(folder.Path() / "stale.obb", "old");
  ReplaceFile(folder.Path() / "notes.txt", "keep");
  std::vector<bool> downloading;
  const auto repair =
      Run<AssertOrDownloadObbCommand>(file, RetryPolicy{3}, [&](bool now) { downloading.push_back(now); });
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  EXPECT_EQ(ReadFile(file.outPath), kContents);
  EXPECT_FALSE(fs::exists(folder.Path() / "stale.obb"));
  EXPECT_TRUE(fs::exists(folder.Path() / "notes.txt"));

  using LocalFile = AssertOrDownloadObbCommand::LocalFile;
  EXPECT_EQ(Run<AssertOrDownloadObbCommand>(*repair, LocalFile::Keep)->Progress(), 1);
  EXPECT_TRUE(Run<AssertOrDownloadObbCommand>(*repair, LocalFile::Delete)->Succeeded());
  EXPECT_THAT(downloading, ElementsAre(false, true, false, false, true));
}

TEST_F(ObbCommandsTest, TheFolderIsMadeAndRemovedButARefusalEndsTheAttempt) {
  ReplaceFile(Obb::InitObbPath().value() / "main.obb", "");
  Obb::DeleteObbDir();
  EXPECT_FALSE(fs::exists(device->android.obbFolder));

  ReplaceFile(device->android.obbFolder, "a file in the way");
  device->android.grantsRequests = false;
  EXPECT_EQ(Obb::InitObbPath(), std::nullopt);
  EXPECT_THAT(device->android.requestedPermissions, ElementsAre("android.permission.READ_EXTERNAL_STORAGE"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("refused")));
}

}  // namespace
