/*
 * Checks that the pictures, sounds and portraits named in content exist on disk and that files can
 * be read. CheckResources walks dialogues, then records, then scenes, and hands every name it
 * meets to one ResourceChecker. That checker remembers the names it has seen, so the order of the
 * walk decides which place a missing file is reported at. CheckPictures works the other way round:
 * it starts from the files in the art folder, whether or not content names them, and tests each
 * header before an optional full decode.
 */
#include <algorithm>
#include <set>

#include "content/Checks.h"
#include "content/ComponentSchemas.h"
#include "dialogue/Vorra_DialogueManager.h"
#include "platform/AudioClip.h"
#include "platform/Log.h"
#include "platform/PictureHeader.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"
#include "platform/SkeletonData.h"

namespace content {
namespace {

using engine::ResourceKind;

// Reports each missing resource once, at its first use.
class ResourceChecker {
 public:
  // Keeps references to loaded and out, so both must outlive the checker.
  ResourceChecker(const LoadedContent& loaded, Diagnostics& out)
      : loaded_(loaded), resources_(loaded.content->dir, quiet_), out_(out) {}

  // True when the resource is there and this is its first use.
  bool Need(ResourceKind kind, const std::string& name, const std::string& file,
            const std::string& pointer) {
    // An empty name means no resource and is never recorded. Other names are recorded before the
    // lookup, so a second use returns false whether the first was found or missing. The kind is
    // part of the key: a picture and a clip may share a name and are still both checked.
    if (name.empty() || !reported_.insert({kind, name}).second) return false;
    const auto found = resources_.Find(kind, name);
    if (!found) {
      out_.push_back(loaded_.At(
          file, pointer,
          "expected the " + KindName(kind) + " " + Expected(kind, name) + ", found none"));
      return false;
    }
    // Pictures and portraits need only exist at this point; the steps below are for audio.
    if (kind != ResourceKind::Audio) return true;
    // A clip is read whole when it plays; its file is opened once here.
    std::string why;
    const std::optional<engine::RegularFile> clip =
        engine::RegularFile::Open(*found, engine::kMaxAudioBytes, why);
    if (!clip) {
      // The clip file itself is at fault here, not the content that names it, so the report
      // carries the clip's path, with 0 for line and column and no pointer.
      out_.push_back({Diagnostic::Severity::Error, found->string(), 0, 0, "", why});
      return false;
    }
    if (!engine::ReadAudioLength(*clip)) {
      // This report goes to the place that names the clip, so the message has to carry the path of
      // the clip, given relative to the resource root to keep it short.
      out_.push_back(loaded_.At(file, pointer,
                                "expected an audio clip that can be decoded, found " +
                                    found->lexically_relative(resources_.root()).string() +
                                    " (not a WAV or Ogg Vorbis file)"));
      return false;
    }
    return true;
  }

  // A speaker's figure must read, name pictures that exist and play every expression a line
  // can ask for; without one the portrait keeps its last pose, so that is a warning.
  void NeedFigure(const std::string& name, const std::string& file, const std::string& pointer) {
    // False also for a portrait met before, so a figure spoken by many lines is loaded and
    // examined once.
    if (!Need(ResourceKind::Portrait, name, file, pointer)) return;
    // Dereferenced without a test because Need has just found the same kind and name.
    const std::filesystem::path figureFile = *resources_.Find(ResourceKind::Portrait, name);
    engine::SkeletonData figure;
    engine::Log why;
    if (!engine::SkeletonData::Load(figureFile, name, why, figure)) {
      // Only the first logged line goes into the report; "unreadable" stands in when loading
      // failed without logging, as front() on an empty list would be undefined.
      out_.push_back({Diagnostic::Severity::Error, figureFile.string(), 0, 0, "",
                      why.lines().empty() ? "unreadable" : why.lines().front().text});
      return;
    }
    // Pictures are reported against the figure file, with pointers into it such as
    // /animations/2/blink.
    for (size_t i = 0; i < figure.animations.size(); ++i) {
      const std::string at = "/animations/" + std::to_string(i);
      NeedPicture(figure.animations[i].picture, figureFile, at + "/picture");
      NeedPicture(figure.animations[i].blink, figureFile, at + "/blink");
    }
    NeedPicture(figure.picture, figureFile, "/picture");
    // Runs through the face values from 0 up to and including rajab_Tajob, which assumes they are
    // numbered without gaps. A face added after rajab_Tajob is not covered until this bound moves.
    for (int face = 0; face <= static_cast<int>(FaceState::rajab_Tajob); ++face) {
      const std::string_view animation =
          Vorra_DialogueManager::GetAnimationName(static_cast<FaceState>(face));
      if (!figure.CanPlay(animation))
        out_.push_back({Diagnostic::Severity::Warning, figureFile.string(), 0, 0, "",
                        "expected the expression \"" + std::string(animation) + "\", found none"});
    }
  }

 private:
  static std::string KindName(ResourceKind kind) {
    switch (kind) {
      case ResourceKind::Audio:
        return "audio clip";
      case ResourceKind::Picture:
        return "picture";
      case ResourceKind::Portrait:
        return "portrait";
    }
    // Reached only for a value outside the cases above. Leaving out a default label lets a
    // compiler warn when a new kind is not handled.
    return "resource";
  }

  // Builds the path for messages only; the lookup is done by resources_. A change to folders or
  // extensions there must be repeated here, or reports will send the reader to the wrong place.
  static std::string Expected(ResourceKind kind, const std::string& name) {
    switch (kind) {
      case ResourceKind::Audio:
        return "audio/" + name + ".wav (or .ogg)";
      case ResourceKind::Picture:
        return "art/" + name + ".png (or .svg)";
      case ResourceKind::Portrait:
        return "portraits/" + name + ".json";
    }
    return name;
  }

  // Shares reported_ with Need, so a picture named by both a figure and a content file is reported
  // once, at whichever use comes first. It builds the diagnostic directly, with 0 for line and
  // column, instead of asking loaded_ for a position.
  void NeedPicture(const std::string& name, const std::filesystem::path& file,
                   const std::string& pointer) {
    if (name.empty() || !reported_.insert({ResourceKind::Picture, name}).second) return;
    if (resources_.Exists(ResourceKind::Picture, name)) return;
    out_.push_back(
        {Diagnostic::Severity::Error, file.string(), 0, 0, pointer,
         "expected the picture " + Expected(ResourceKind::Picture, name) + ", found none"});
  }

  const LoadedContent& loaded_;
  engine::Log quiet_;  // Exists never logs; the checker reports in its own words
  // Must stay declared after quiet_: members are initialised in declaration order, and the
  // constructor passes quiet_ to this one.
  engine::Resources resources_;
  Diagnostics& out_;
  std::set<std::pair<ResourceKind, std::string>> reported_;
};

void CheckDialogues(const LoadedContent& loaded, ResourceChecker& check) {
  for (const auto& [id, dialogue] : loaded.content->dialogues) {
    auto file = loaded.dialogueFiles.find(id);
    // Without a known source file there is nowhere to report to, so the dialogue's lines are not
    // examined.
    if (file == loaded.dialogueFiles.end()) continue;
    for (std::size_t i = 0; i < dialogue.dialogueDetails.size(); ++i) {
      const DialogueDetails& line = dialogue.dialogueDetails[i];
      std::string ptr = ChildPointer(ChildPointer("/", id), i);
      check.Need(ResourceKind::Audio, line.dialogueClip, file->second, ptr + "/dialogueClip");
      check.Need(ResourceKind::Audio, line.musicClip, file->second, ptr + "/musicClip");
      // A line with isHavingBetweenCharacters set has its clips checked but asks for no portrait.
      if (!line.isHavingBetweenCharacters) {
        check.NeedFigure(std::string(PortraitResource(line.character)), file->second,
                         ptr + "/character");
      }
    }
  }
}

// Quests come first, then templates, menu and gifts, so a missing picture shared by a quest and a
// menu item is reported at the quest.
void CheckRecords(const LoadedContent& loaded, ResourceChecker& check) {
  const Content& c = *loaded.content;
  for (std::size_t i = 0; i < c.quests.size(); ++i) {
    check.Need(ResourceKind::Picture, c.quests[i].questSprite, files::Quests(c.dir),
               "/" + std::to_string(i) + "/questSprite");
  }
  // A generic lambda, because the three maps hold different types that have only to offer an art
  // member. The file name must be the one the map was loaded from, since reports point into it.
  auto templates = [&](const auto& assets, const char* fileName) {
    for (const auto& [id, asset] : assets) {
      check.Need(ResourceKind::Picture, asset.art, (c.dir / fileName).string(),
                 ChildPointer(ChildPointer("/", id), "art"));
    }
  };
  templates(c.characters, "characters.json");
  templates(c.passersBy, "passersby.json");
  templates(c.props, "props.json");
  for (std::size_t i = 0; i < c.menu.size(); ++i) {
    std::string ptr = "/categories/" + std::to_string(i);
    check.Need(ResourceKind::Picture, c.menu[i].m_icon, files::Menu(c.dir), ptr + "/m_icon");
    for (std::size_t k = 0; k < c.menu[i].m_items.size(); ++k) {
      check.Need(ResourceKind::Picture, c.menu[i].m_items[k].Icon, files::Menu(c.dir),
                 ptr + "/m_items/" + std::to_string(k) + "/Icon");
    }
  }
  for (std::size_t i = 0; i < c.gifts.categories.size(); ++i) {
    check.Need(ResourceKind::Picture, c.gifts.categories[i].icon, files::Gifts(c.dir),
               "/categories/" + std::to_string(i) + "/icon");
  }
}

// The pictures and sounds a designer component's fields (and its records') name.
void CheckFields(ResourceChecker& check, std::span<const FieldSchema> schema,
                 const ComponentEntry& entry, const FieldSet& fields, const std::string& file,
                 const std::string& ptr) {
  // `fields` is the set of values being looked at, while `entry` stays the whole component through
  // every level. Records of a nested field are therefore looked up by name in the component, not
  // in the record that contains them.
  for (const FieldSchema& field : schema) {
    const std::string at = ChildPointer(ptr, field.name);
    if (field.kind == FieldKind::Art || field.kind == FieldKind::Clip) {
      const ResourceKind kind =
          field.kind == FieldKind::Art ? ResourceKind::Picture : ResourceKind::Audio;
      check.Need(kind, fields.Text(field.name), file, at);
    } else if (const auto it = entry.records.find(field.name);
               field.kind == FieldKind::Records && it != entry.records.end()) {
      // Goes one level down with the record's own schema, extending the pointer by field name and
      // index, so the depth is bounded by how deeply the schemas nest.
      for (size_t i = 0; i < it->second.size(); ++i)
        CheckFields(check, field.record, entry, it->second[i], file, ChildPointer(at, i));
    }
  }
}

void CheckComponents(ResourceChecker& check, const SceneObject& object, const std::string& file,
                     const std::string& ptr) {
  for (size_t i = 0; i < object.components.size(); ++i) {
    const ComponentEntry& entry = object.components[i];
    // A component type without a schema is skipped, as nothing tells which of its fields name
    // resources.
    if (const ComponentSchema* schema = FindComponentSchema(entry.type))
      CheckFields(check, schema->fields, entry, entry, file,
                  ChildPointer(ChildPointer(ptr, "components"), i));
  }
}

void CheckScenes(const LoadedContent& loaded, ResourceChecker& check) {
  const Content& c = *loaded.content;
  for (const auto& [name, scene] : c.scenes) {
    for (const SceneObject& object : scene.objects) {
      std::string ptr = ChildPointer("/objects", object.name);
      check.Need(ResourceKind::Picture, object.art, files::Scene(c.dir, name), ptr + "/art");
      check.Need(ResourceKind::Audio, object.clip, files::Scene(c.dir, name), ptr + "/clip");
      // `list` is the name of a group of clips, so the pointer runs through /clips, that name and
      // the index within the group.
      for (const auto& [list, clips] : object.clips)
        for (std::size_t i = 0; i < clips.size(); ++i)
          check.Need(ResourceKind::Audio, clips[i], files::Scene(c.dir, name),
                     ChildPointer(ChildPointer(ptr + "/clips", list), i));
      CheckComponents(check, object, files::Scene(c.dir, name), ptr);
    }
  }
}

// Why a picture file must not be decoded, from its first bytes only, so that the game's start
// refuses what the checker would without decoding every picture.
std::string HeaderProblem(const std::filesystem::path& picture) {
  // The root tag of an SVG, behind any prologue and comments, fits well within this.
  constexpr size_t kHeaderBytes = 64 << 10;
  // Collects the reason from whichever step fails, opening or reading. An empty result means that
  // no problem was found, which is how CheckPictures reads it.
  std::string why;
  const std::optional<engine::RegularFile> file =
      engine::RegularFile::Open(picture, engine::kMaxPictureBytes, why);
  const std::optional<std::string> header =
      file ? file->ReadAt(0, kHeaderBytes, why) : std::nullopt;
  return header ? engine::PictureSizeProblem(*header) : why;
}

}  // namespace

void CheckResources(const LoadedContent& loaded, Diagnostics& out) {
  // One checker for all three walks; separate ones would report a resource again for each walk
  // that uses it.
  ResourceChecker check(loaded, out);
  CheckDialogues(loaded, check);
  CheckRecords(loaded, check);
  CheckScenes(loaded, check);
}

// `decode` returns an empty string on success and a reason otherwise. It may be an empty function,
// in which case only headers are examined.
void CheckPictures(const LoadedContent& loaded,
                   const std::function<std::string(const std::filesystem::path&)>& decode,
                   Diagnostics& out) {
  std::vector<std::filesystem::path> pictures;
  std::error_code ec;
  // The error_code forms keep the walk from throwing. A missing art folder yields no pictures and
  // no diagnostic, and an error midway ends the walk with the paths found so far.
  for (auto it = std::filesystem::recursive_directory_iterator(loaded.content->dir / "art", ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    // The comparison is case-sensitive, so a file ending in .PNG is not collected.
    if (path.extension() == ".png" || path.extension() == ".svg") pictures.push_back(path);
  }
  // Directory order is unspecified; sorting makes the reports come out in the same order on every
  // run.
  std::sort(pictures.begin(), pictures.end());
  for (const std::filesystem::path& picture : pictures) {
    std::string why = HeaderProblem(picture);
    // A picture whose header was refused is never decoded, and its header problem is reported as
    // it stands. Decoder messages get a prefix and are shortened first.
    if (why.empty() && decode) {
      why = decode(picture);
      if (!why.empty()) why = "expected a picture that can be decoded, found: " + Shorten(why, 120);
    }
    if (!why.empty()) out.push_back({Diagnostic::Severity::Error, picture.string(), 0, 0, "", why});
  }
}

}  // namespace content
