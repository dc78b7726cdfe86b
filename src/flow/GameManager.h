#pragma once

#include <cstdint>
#include <string_view>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace engine {
class AudioSource;
class RtlText;
}  // namespace engine
class InitialCameraSetup;
class PlayerMovement;
class ShopPart;
class Vorra_CharacterBehaviour;

// The town controller: dresses the town for the saved quest index, plays a new game's opening
// dialogue, places the avatar once per visit, opens the side scenes, and holds the town's
// shared objects and audio sources.
class GameManager : public engine::Component {
 public:
  static GameManager* Instance;

  static constexpr double kMenuDelaySeconds = 6;
  static constexpr double kMarketDelaySeconds = 3;
  // The quest that going to work at the market completes.
  static constexpr int32_t kMarketQuestIndex = 4;

  engine::Ref<ShopPart> shopPanel;
  engine::Ref<PlayerMovement> player;
  engine::Ref<PlayerMovement> player_Fanoos;
  engine::Ref<InitialCameraSetup> initialCameraSetup;
  engine::AudioClipPtr mainMusicClip;  // nothing plays it: the main source has its own clip
  engine::Ref<engine::AudioSource> main_AudioSource;
  engine::Ref<engine::AudioSource> situtational_AudioSource;
  engine::Ref<engine::AudioSource> ringing_AudioSource;
  engine::Ref<engine::AudioSource> tir_O_Takhte_AudioSource;
  engine::Ref<engine::AudioSource> acceptQuest_AudioSource;
  engine::Ref<engine::GameObject> blackPage;
  engine::Ref<engine::GameObject> afterWhileText_Object;
  engine::Ref<engine::GameObject> endGamePanel;
  engine::Ref<engine::GameObject> goWork_UIBtn;
  engine::Ref<engine::GameObject> maghazeHighlight;
  engine::Ref<engine::GameObject> goShop_Btn;
  engine::Ref<engine::GameObject> qotbTutorial;
  engine::Ref<engine::GameObject> workTutorial;
  engine::Ref<engine::GameObject> buyTutorial;
  engine::Ref<engine::GameObject> adsPanel_Incomplete;
  engine::Ref<engine::GameObject> adsCoin;
  engine::Ref<engine::GameObject> graveFlower;
  engine::Ref<engine::GameObject> flowerBucket;
  engine::Ref<engine::GameObject> closedGate;
  engine::Ref<engine::GameObject> openedGate;
  engine::Ref<engine::GameObject> shagerd;
  engine::Ref<engine::GameObject> shagerdBtn_UI;
  engine::Ref<engine::GameObject> shagerdActivePanel;
  engine::Ref<engine::RtlText> collectedCoinText;
  engine::Ref<engine::GameObject> shagerdPanel;
  engine::Ref<Vorra_CharacterBehaviour> reza;
  bool isPlayerSpawned = false;

  void Load_YardScene();
  void Load_HomeInnerScene();
  void Load_AAlHomeScene();
  void Load_AAlInnerHomeScene();
  // A yard, a home or the haunted house is open over the town: the town's HUD stays away.
  bool SideSceneOpen() const;
  void LoadMainMenu();
  void LoadMenu_Pause();
  void FadeAndReloadMarketScene();
  void Home_DisableCharacter();
  void Yard_DisableCharacter();
  void PlayerSpawnStatus();
  void DisablePlayerControl();

  engine::Sequence LoadMenu();
  // Black page with its sound after a purchase, then the haunted house's yard.
  engine::Sequence AfterBuyBlackPageSound();
  // Black page with its sound inside the haunted house; the page stays on.
  engine::Sequence InteriorBlackPageSound();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence LoadSideScene(std::string_view name, void (GameManager::*followUp)());
  void HideBlackPage();
  void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
};
