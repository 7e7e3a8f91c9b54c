#include "lobby/widgets/menu_components.h"

#include "data/propagation/managed_data.h"
#include "data/propagation/update_manager.h"
#include "support/runtime_test.h"

namespace {

using amber::DisplayInEndOfGame, amber::EndOfGameViewModel;
using boardgames::wicker::data::ManagedDataProvider;

class MenuComponentsTest : public RuntimeTest {
 protected:
  Ref<amber::UpdateManager> manager = SpawnService<amber::UpdateManager>();
};

TEST_F(MenuComponentsTest, AnEndOfGameMarkShowsOnlyAtTheEndOrWithInverseOnlyBeforeItAndComesBackEachTime) {
  for (const bool inverse : {false, true}) {
    auto& provider = Spawn<ManagedDataProvider>();
    auto& mark = provider.sceneObject().CreateChild("Mark").AddComponent<DisplayInEndOfGame>();
    mark.inverse = inverse;
    const auto model = std::make_shared<EndOfGameViewModel>();
    provider.SetData(DataComposition::Create(model));
    const auto shownAfter = [&](bool isEndOfGame) {
      model->SetIsEndOfGame(isEndOfGame);
      RunFrames(2);
      return mark.sceneObject().ActiveSelf();
    };

    RunFrames(2);
    EXPECT_EQ(mark.sceneObject().ActiveSelf(), inverse);
    EXPECT_EQ(shownAfter(true), !inverse);
    EXPECT_EQ(shownAfter(false), inverse);
    EXPECT_EQ(shownAfter(true), !inverse);
  }
}

}  // namespace
