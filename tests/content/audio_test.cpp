/*
 * Checks when sounds start, where they play and when they stop, using the sound fixture's record
 * of played and stopped clips.
 */
#include "content/audio/sound_components.h"
#include "support/sound_test.h"

namespace {

using namespace hfi::core::audio;
using testing::ElementsAre, testing::IsEmpty;
using AudioUtilTest = SoundTest;

// Both sounds begin at x = 1; after the move to 5 the first one still reports 1 and the second
// reports 5.
TEST_F(AudioUtilTest, OnlyAFollowingSoundMovesWithItsObject) {
  Transform& piece = SceneObject::Create("Piece").transform();
  piece.SetPosition({1, 0, 0});
  const auto left = AudioUtil::Play("a", PlayAudioLocation::StartAtTransform, piece);
  const auto following = AudioUtil::Play("b", PlayAudioLocation::FollowTransform, piece);
  piece.SetPosition({5, 0, 0});
  EXPECT_EQ(left.Position().x, 1);
  EXPECT_EQ(following.Position().x, 5);
}

TEST_F(AudioUtilTest, ACommandLastsAsLongAsItsSound) {
  // Making the command plays nothing; the sound begins with Start. The checks at 0.9 and 1.1
  // seconds enclose the clip's end, and a command with an empty name is finished at once.
  const auto command = AudioUtil::PlayCommand("a");
  EXPECT_THAT(TakePlayed(), IsEmpty());
  Start(command);
  RunSeconds(0.9);
  EXPECT_FALSE(command->Completed());
  RunSeconds(0.2);
  EXPECT_TRUE(command->Completed());
  EXPECT_FALSE(Start(AudioUtil::PlayCommand("")).IsRunning());
}

TEST_F(AudioUtilTest, TheFirstSourceStays) {
  AudioUtil::Play("a");
  auto second = std::make_shared<DefaultAudioUtilSource>();
  const std::weak_ptr<DefaultAudioUtilSource> offered = second;
  // A source is already in place, so the offered one is refused with an error. Ownership was moved
  // into the call, so the weak pointer expires only if nobody kept the object.
  AudioUtil::SetSource(std::move(second));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("IAudioUtilSource is not null!"));
  EXPECT_TRUE(offered.expired()) << "the second source was kept";
}

TEST_F(AudioUtilTest, ALoopThatIsStartedTwiceCanStillBeStopped) {
  auto& sound = Spawn<LoopSound>();
  sound.loop = "hum";
  sound.stopLoopingOnDisable = true;
  sound.StartLooping();
  // The second start plays a second "hum" beside the first, so disabling has to stop two sounds,
  // not just the latest.
  sound.StartLooping();
  sound.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(TakeStopped(), ElementsAre("hum", "hum"));
}

TEST_F(AudioUtilTest, AKeyPlaysItsFirstClip) {
  auto& player = Spawn<AnimationPlaySound>();
  // With a duplicate key the earlier entry wins, and an unknown key plays nothing.
  player.clips = {{"land", "a"}, {"land", "b"}};
  player.PlaySoundForKey("land");
  player.PlaySoundForKey("jump");
  EXPECT_THAT(TakePlayed(), ElementsAre("a"));
}

}  // namespace
