/*
 * Times single text lookups in a database file of 1000 to 100000 labels. The table is filled and
 * checked first, the keys are shuffled, and the loop walks through them in that order, one per
 * iteration.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <random>

#include "runtime/device/test_device.h"
#include "runtime/runtime.h"
#include "storage/localization/localization_db.h"

namespace {

using namespace hfi::core::sqlite;

std::filesystem::path Sandbox() {
  // The process ID keeps runs side by side apart, while every call within one run gives the same
  // path.
  return std::filesystem::temp_directory_path() / fmt::format("lodge-text-lookup-{}", getpid());
}

struct TemporaryDatabase : IDatabaseConfig {
  int SchemaVersion() const override { return 1; }
  std::string DbPath() const override { return Sandbox() / "Texts.db"; }
};

/// Looks up every key of the table in random order, which gives the caches the least help.
void TextLookup(benchmark::State& state) {
  const runtime::Runtime app(std::make_shared<runtime::SteppedClock>());
  std::filesystem::create_directories(Sandbox());
  runtime::Device::Install(std::make_shared<runtime::TestDevice>(Sandbox()));
  localization::TextPairs texts;
  for (int index = 0; index < state.range(0); ++index) {
    texts.emplace_back(fmt::format("screen.section.label{}", index),
                       fmt::format("The text of label {}", index));
  }
  localization::LocalizationDB db;
  db.Init(TemporaryDatabase(), Locking::Exclusive);
  db.BeginTransaction();
  db.SetPairs(texts);
  db.EndTransaction();
  // The fixed seed repeats the same order from run to run.
  std::ranges::shuffle(texts, std::mt19937(1));
  if (db.Localize(texts[0].first) != texts[0].second) {
    // The loop then runs no iterations, but control still reaches the clean-up below.
    state.SkipWithError("The table does not answer its texts.");
  }

  std::size_t next = 0;
  for (auto _ : state) {
    // Wraps round: with 1000 texts, the lookup after index 999 takes index 0 again.
    benchmark::DoNotOptimize(db.Localize(texts[next++ % texts.size()].first));
  }
  db.Close();
  std::filesystem::remove_all(Sandbox());
}
BENCHMARK(TextLookup)->RangeMultiplier(10)->Range(1'000, 100'000);

}  // namespace
