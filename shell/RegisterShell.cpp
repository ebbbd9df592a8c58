/*
 * Enters the shell's classes in the type registry, each under a string equal to its class name,
 * and then connects the shell to the vehicle and terrain code. Registration and hooks share one
 * function, so a single call sets up both. A new shell class needs its include above and its own
 * line in the list; the hooks after the list are static assignments and one static call, so they
 * need no page or race hub to exist yet.
 */
#include "shell/RegisterShell.h"

#include "shell/AdEventsHook.h"
#include "shell/AlphaHitTestImage.h"
#include "shell/AxisRotator.h"
#include "shell/BetModePage.h"
#include "shell/BusSelectPanel.h"
#include "shell/CoinsLabel.h"
#include "shell/ControlTypeRestorer.h"
#include "shell/EmptyBehaviour3.h"
#include "shell/EmptyUpdateStub.h"
#include "shell/EventSystemChecker.h"
#include "shell/FpsCounter.h"
#include "shell/GameGlobals.h"
#include "shell/GameplayUi.h"
#include "shell/LevelCompletePage.h"
#include "shell/LevelFailPage.h"
#include "shell/LevelSelectPage.h"
#include "shell/LoadingPage.h"
#include "shell/Menu.h"
#include "shell/MenuModeRefs.h"
#include "shell/MenuPageNavigator.h"
#include "shell/MultiplayerPage.h"
#include "shell/NavigationCountLabel.h"
#include "shell/PanelSlideIn.h"
#include "shell/PausePanel.h"
#include "shell/PlayerData.h"
#include "shell/QuitLevelPopup.h"
#include "shell/ResumePopup.h"
#include "shell/RewardPopup.h"
#include "shell/Rotate.h"
#include "shell/SceneNameAsset.h"
#include "shell/SelectProfilePage.h"
#include "shell/SinglePlayerOnly.h"
#include "shell/SliderValueLabel.h"
#include "shell/SoundManager.h"
#include "shell/SoundSettingsPanel.h"
#include "shell/SoundStateApplier.h"
#include "shell/SoundToggleButton.h"
#include "shell/TextureScroller.h"
#include "shell/UiFader.h"
#include "shell/WelcomeGiftPopup.h"
#include "platform/core/Registry.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/DriveGate.h"
#include "shell/TerrainTextureProbe.h"

// The runtime argument is left unnamed because nothing here uses it: registration and hooks go
// through static members.
void RegisterShell(eng::Runtime&) {
  using eng::TypeRegistry;
  // The type argument picks the class and the string gives its registered name. The two are
  // written separately, so renaming a class does not change the string, and whatever looks the
  // type up by the old name keeps working until the string is edited too.
  TypeRegistry::Register<AdEventsHook>("AdEventsHook");
  TypeRegistry::Register<AlphaHitTestImage>("AlphaHitTestImage");
  TypeRegistry::Register<AxisRotator>("AxisRotator");
  TypeRegistry::Register<BetModePage>("BetModePage");
  TypeRegistry::Register<BusSelectPanel>("BusSelectPanel");
  TypeRegistry::Register<CoinsLabel>("CoinsLabel");
  TypeRegistry::Register<ControlTypeRestorer>("ControlTypeRestorer");
  TypeRegistry::Register<EmptyBehaviour3>("EmptyBehaviour3");
  TypeRegistry::Register<EmptyUpdateStub>("EmptyUpdateStub");
  TypeRegistry::Register<EventSystemChecker>("EventSystemChecker");
  TypeRegistry::Register<FpsCounter>("FpsCounter");
  TypeRegistry::Register<GameGlobals>("GameGlobals");
  TypeRegistry::Register<GameplayUi>("GameplayUi");
  TypeRegistry::Register<LevelCompletePage>("LevelCompletePage");
  TypeRegistry::Register<LevelFailPage>("LevelFailPage");
  TypeRegistry::Register<LevelSelectPage>("LevelSelectPage");
  TypeRegistry::Register<LoadingPage>("LoadingPage");
  TypeRegistry::Register<Menu>("Menu");
  TypeRegistry::Register<MenuModeRefs>("MenuModeRefs");
  TypeRegistry::Register<MenuPageNavigator>("MenuPageNavigator");
  TypeRegistry::Register<MultiplayerPage>("MultiplayerPage");
  TypeRegistry::Register<NavigationCountLabel>("NavigationCountLabel");
  // Has no behaviour of its own; being registered keeps its four settings reachable by name.
  TypeRegistry::Register<PanelSlideIn>("PanelSlideIn");
  TypeRegistry::Register<PausePanel>("PausePanel");
  // Not a component: its constructor is deleted and its Describe lists only static fields and
  // static methods, so it is used without an instance.
  TypeRegistry::Register<PlayerData>("PlayerData");
  TypeRegistry::Register<QuitLevelPopup>("QuitLevelPopup");
  TypeRegistry::Register<ResumePopup>("ResumePopup");
  TypeRegistry::Register<RewardPopup>("RewardPopup");
  TypeRegistry::Register<Rotate>("Rotate");
  // A data asset rather than a component, registered through the same call.
  TypeRegistry::Register<SceneNameAsset>("SceneNameAsset");
  TypeRegistry::Register<SelectProfilePage>("SelectProfilePage");
  TypeRegistry::Register<SinglePlayerOnly>("SinglePlayerOnly");
  TypeRegistry::Register<SliderValueLabel>("SliderValueLabel");
  TypeRegistry::Register<SoundManager>("SoundManager");
  TypeRegistry::Register<SoundSettingsPanel>("SoundSettingsPanel");
  TypeRegistry::Register<SoundStateApplier>("SoundStateApplier");
  TypeRegistry::Register<SoundToggleButton>("SoundToggleButton");
  TypeRegistry::Register<TextureScroller>("TextureScroller");
  TypeRegistry::Register<UiFader>("UiFader");
  TypeRegistry::Register<WelcomeGiftPopup>("WelcomeGiftPopup");

  // The vehicle package asks these every frame; with no race hub loaded nothing is held back.
  eng::DriveGate::playerDriveBlocked = &GameplayUi::PlayerDriveBlocked;
  // Both gates are set together, one for the player's bus and one for the rivals, so either side
  // can be held back on its own.
  eng::DriveGate::aiDriveBlocked = &GameplayUi::AiDriveBlocked;
  TerrainTextureProbe::InstallGroundHooks();
}
