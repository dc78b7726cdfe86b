/*
 * Divides the game's sound into mixer groups and makes the two managers that play through them.
 * The public functions all go through SetUpMixer first, so whichever runs first prepares the mixer
 * and callers need no fixed order.
 */
#include "app/scenes/GameAudio.h"

#include "flow/AudioManager.h"
#include "flow/GameSettings.h"
#include "flow/MainMusicManager.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/World.h"

namespace {

constexpr const char* kMusicGroup = "Music";
constexpr const char* kEffectsGroup = "SFXAndDialogs";
constexpr const char* kVoiceGroup = "Voices";

void SetUpMixer(engine::AudioMixer& mixer) {
  // The music group stands for the whole set: once it exists, the others were added in the same
  // call, and adding them again is avoided.
  if (mixer.FindGroup(kMusicGroup)) return;
  mixer.AddGroup(kMusicGroup, AudioManager::Music_Key);
  engine::AudioMixerGroup& effects = mixer.AddGroup(kEffectsGroup, AudioManager::SFXAndDialogs_Key);
  mixer.SetDefaultGroup(&effects);
  // The effects level still covers the voices, as it always has; theirs comes on top.
  mixer.AddGroup(kVoiceGroup, GameSettings::kVoiceVolumeKey, &effects);
}

}  // namespace

engine::AudioMixerGroup& MusicGroup(engine::AudioMixer& mixer) {
  SetUpMixer(mixer);
  // The dereference relies on SetUpMixer having just made sure of the group.
  return *mixer.FindGroup(kMusicGroup);
}

engine::AudioMixerGroup& VoiceGroup(engine::AudioMixer& mixer) {
  SetUpMixer(mixer);
  return *mixer.FindGroup(kVoiceGroup);
}

void BuildGameAudio(const SceneParts& parts) {
  engine::World& world = parts.scene().world();
  engine::AudioMixer& mixer = world.mixer();
  SetUpMixer(mixer);
  engine::GameObject& audio = parts.scene().CreateObject("audioManager");
  audio.AddComponent<AudioManager>().mixer = &mixer;
  world.DontDestroyOnLoad(audio);

  engine::GameObject& music = parts.Object("mainMusicManager");
  MainMusicManager& manager = music.AddComponent<MainMusicManager>();
  engine::AudioSource& source = music.AddComponent<engine::AudioSource>();
  source.loop = true;
  source.outputAudioMixerGroup = &MusicGroup(mixer);
  // Without a clip in the layout, the manager's clip is left as it was constructed.
  if (const content::SceneObject* o = parts.Find("mainMusicManager"); o && !o->clip.empty())
    manager.mainMusic_Clip = world.resources().LoadAudioClip(o->clip);
  manager.main_AudioSource = &source;
  world.DontDestroyOnLoad(music);
}
