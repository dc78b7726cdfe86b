/*
 * Sets up the sound that outlasts a single scene: two mixer groups, an audio manager and the
 * looping main music. Both public functions call SetUpMixer first, so either may run before the
 * other.
 */
#include "app/scenes/GameAudio.h"

#include "flow/AudioManager.h"
#include "flow/MainMusicManager.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/World.h"

namespace {

constexpr const char* kMusicGroup = "Music";
constexpr const char* kEffectsGroup = "SFXAndDialogs";

void SetUpMixer(engine::AudioMixer& mixer) {
  // The mixer belongs to the world, not the scene, so a later call finds the groups made and must
  // not add them twice.
  if (mixer.FindGroup(kMusicGroup)) return;
  mixer.AddGroup(kMusicGroup, AudioManager::Music_Key);
  mixer.SetDefaultGroup(&mixer.AddGroup(kEffectsGroup, AudioManager::SFXAndDialogs_Key));
}

}  // namespace

engine::AudioMixerGroup& MusicGroup(engine::AudioMixer& mixer) {
  SetUpMixer(mixer);
  return *mixer.FindGroup(kMusicGroup);
}

void BuildGameAudio(const SceneParts& parts) {
  engine::World& world = parts.scene().world();
  engine::AudioMixer& mixer = world.mixer();
  SetUpMixer(mixer);
  engine::GameObject& audio = parts.scene().CreateObject("audioManager");
  audio.AddComponent<AudioManager>().mixer = &mixer;
  // Keeps the object through scene changes; the music object below is kept likewise.
  world.DontDestroyOnLoad(audio);

  engine::GameObject& music = parts.Object("mainMusicManager");
  MainMusicManager& manager = music.AddComponent<MainMusicManager>();
  engine::AudioSource& source = music.AddComponent<engine::AudioSource>();
  source.loop = true;
  source.outputAudioMixerGroup = &MusicGroup(mixer);
  // Without an authored clip the manager's clip is left as its class sets it.
  if (const content::SceneObject* o = parts.Find("mainMusicManager"); o && !o->clip.empty())
    manager.mainMusic_Clip = world.resources().LoadAudioClip(o->clip);
  manager.main_AudioSource = &source;
  world.DontDestroyOnLoad(music);
}
