/*
 * Builds pieces that the screens share: a round portrait, the first focus for keys and pad, a back
 * button in a fixed place, and hidden beat panels. The builders add to the box or screen body they
 * are given, while the sample set-up writes straight into the shared game data.
 */
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/schedule/schedule_controller.h"
#include "companions/zephyr/screens/zephyr_screens.h"
#include "shell/prompts/standard_behaviours.h"

namespace zephyr {

using namespace theme;

Widget<PictureView> AddPortrait(Box parent, float size, std::string_view path) {
  const Box frame =
      parent.Stack().Size(size, size).Backed(Tone::Raised).Rounded(size / 2).Outlined(Tone::Line, 2);
  // The picture sits 4 inside the frame on each side, so its radius shrinks too: at size 72 the
  // frame has radius 36 and the picture, 64 wide, has 32, which keeps both round.
  return frame.Picture(path).Stretch(runtime::RectOffset::All(4)).Rounded((size - 8) / 2);
}

void StartAtButtonOrFirstChoice(const shell::ScreenBody& body, const Ref<runtime::Selectable>& button,
                                std::initializer_list<Selectables> stages) {
  body.StartAt(button);
  for (const Selectables& choices : stages) {
    for (const Ref<runtime::Selectable>& choice : choices)
      body.StartAt(choice);
    LeadDownTo(choices, {button});
  }
}

ButtonWidget AddDynamicBack(const shell::ScreenBody& body) {
  const ButtonWidget back = body.BackButton().Named("Back");
  // The button comes and goes with the way back, and its place stays, so that the title keeps still.
  const Box place = body.Header().Stack().Named("BackPlace").Size(kTarget, kTarget);
  place.Object().SetAsFirstSibling();
  back.Object().SetParent(place.Object(), Keep::LocalPose);
  auto& follower = body.Root().Add<hfi::core::ui::prompt::behaviours::BackButtonPromptBehaviour>();
  follower.backButton = back;
  return back;
}

std::vector<Ref<ScheduledBeatBehavior>> AddBeatPanels(
    Box parent, const std::vector<const ScheduleBeatDefinition*>& beats) {
  std::vector<Ref<ScheduledBeatBehavior>> panels;
  for (const ScheduleBeatDefinition* beat : beats) {
    const Box panel = parent.Card().Named("Beat").Hidden();
    auto& marker = panel.Add<ScheduledBeatBehavior>();
    // The marker is given the pointer itself, so the definitions must outlive the panels. The
    // panels come back in the order of the beats.
    marker.BeatDefinition = beat;
    const Box row = panel.Row(kWideGap);
    row.Art(ArtOf(beat->symbol)).Size(72, 72);
    const Box texts = row.Column(kSmallGap).Grow();
    texts.Text(Key(beat->story)).Tinted(Tone::Muted);
    texts.Lead(Key(beat->body));
    panels.emplace_back(marker);
  }
  return panels;
}

void SetUpSampleGame(ZephyrGameMode mode, int players, int round) {
  using enum ZephyrLeaders;
  auto& data = Data();
  data.ExpansionLevel = ZephyrExpansionLevel::Base | ZephyrExpansionLevel::Gearworks;
  data.GameMode = mode;
  data.playerCount = players;
  const std::vector<ZephyrLeaders> sample{Hesper, Tinwhistle, Brannock, Sayuri};
  // The sample holds four leaders, so a player count above 4 would read past its end.
  data.leaders.assign(sample.begin(), sample.begin() + players);
  data.rivals = players == 1   ? std::vector{Voss, Quill}
                : players == 2 ? std::vector{Dunmore}
                               : std::vector<ZephyrLeaders>{};
  data.minLeaderCount = std::min(players, 3);
  // The round is written after the schedule is drawn, and games for one or two leave both alone.
  if (players >= 3) {
    data.Schedule().GenerateSchedule(players, false);
    data.currentRound = round;
  }
}

}  // namespace zephyr
