/*
 * Turns a content folder into a LoadedContent: each JSON file is read, parsed, kept and handed to
 * a reader that fills its part of Content, while problems gather in one list of diagnostics.
 * Loader::Run fixes the order, with dialogues first and scenes last, and all steps share result_
 * and linksComplete_. Findings are sorted once loading is over. Later checks use
 * LoadedContent::At, which matches a file by its exact path text, so the helpers in files must
 * build paths just as the loader does.
 */
#include "content/ContentLoader.h"

#include <algorithm>
#include <tuple>

#include "content/Readers.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/Resources.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Good for one Run: it moves result_ out, leaving nothing to load into.
class Loader {
 public:
  // Content lives on the heap, so its address survives every move of the LoadedContent and
  // pointers between records stay valid. It is created here so that even the early returns of Run
  // give a non-null content.
  explicit Loader(const fs::path& dir) : dir_(dir) {
    result_.content = std::make_unique<Content>();
    result_.content->dir = dir;
  }

  LoadedContent Run() {
    std::error_code ec;
    if (!fs::is_directory(dir_, ec)) {
      result_.diagnostics.push_back({Diagnostic::Severity::Error, dir_.string(), 0, 0, "",
                                     fs::exists(dir_, ec)
                                         ? "expected a content folder, found a file"
                                         : "expected a content folder, found none"});
      // The explicit move is needed: result_ is a member, so a plain return would try to copy it,
      // and its unique_ptr cannot be copied.
      return std::move(result_);
    }
    // Some other folder (say /etc) would give a line for every file the game looks for.
    if (!fs::exists(fs::symlink_status(dir_ / "quests.json", ec)) &&
        !fs::exists(fs::symlink_status(dir_ / "scenes", ec))) {
      // Reached only when both entries are absent. symlink_status looks at the link itself, so a
      // quests.json link with a missing target counts as present and goes on to the normal load.
      result_.diagnostics.push_back(
          {Diagnostic::Severity::Error, dir_.string(), 0, 0, "",
           "expected a content folder (quests.json, scenes/, ...), found a folder without the "
           "game's content"});
      return std::move(result_);
    }
    // Each reader sees the Content filled so far through its context, so records that others point
    // at have to be loaded first, as dialogues are before quests.
    LoadDialogues();
    Load("characters.json", [&](ReadContext& ctx, const JsonValue& root) {
      ReadCharacterTemplates(ctx, root, content().characters);
    });
    Load("props.json", [&](ReadContext& ctx, const JsonValue& root) {
      ReadPropTemplates(ctx, root, content().props);
    });
    Load("passersby.json", [&](ReadContext& ctx, const JsonValue& root) {
      ReadPasserByTemplates(ctx, root, content().passersBy);
    });
    Load("quests.json",
         [&](ReadContext& ctx, const JsonValue& root) { ReadQuests(ctx, root, content().quests); });
    Load("menu.json",
         [&](ReadContext& ctx, const JsonValue& root) { ReadMenu(ctx, root, content().menu); });
    Load("gifts.json",
         [&](ReadContext& ctx, const JsonValue& root) { ReadGifts(ctx, root, content().gifts); });
    Load("apprentice.json", [&](ReadContext& ctx, const JsonValue& root) {
      ReadApprentice(ctx, root, content().apprentice);
    });
    Load("notes.json",
         [&](ReadContext& ctx, const JsonValue& root) { ReadNotes(ctx, root, content().notes); });
    LoadScenes();
    SortByPlace();
    return std::move(result_);
  }

 private:
  Content& content() { return *result_.content; }

  // Says what stands at path instead of the folder expected.
  void MissingFolder(const fs::path& path, std::string_view what) {
    // The link loop is tested before the file type, since a failed status call has no type to show
    // and would end up as "none".
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    std::string found = "none";
    if (ec == std::errc::too_many_symbolic_link_levels) {
      found = "a loop of symbolic links";
    } else if (fs::is_regular_file(status)) {
      found = "a file";
    } else if (fs::is_directory(status)) {
      found = "a folder that cannot be read";
    } else if (fs::exists(status)) {
      found = "something else";
    }
    result_.diagnostics.push_back({Diagnostic::Severity::Error, path.string(), 0, 0, "",
                                   "expected " + std::string(what) + ", found " + found});
  }

  // Parses one file; null when it is missing or not valid JSON (already reported). Ids that
  // an unread file may define are then no longer reported missing: they would bury the one
  // line that matters under lines about its consequences.
  const JsonDocument* Parse(const fs::path& path) {
    const JsonDocument* doc = ParseFile(path);
    // Nothing sets the flag back to true, so one failed file also affects the contexts made for
    // all files after it.
    if (!doc) linksComplete_ = false;
    return doc;
  }

  const JsonDocument* ParseFile(const fs::path& path) {
    std::string why;
    const std::optional<std::string> text =
        engine::ReadRegularFile(path, engine::kMaxContentFileBytes, why);
    if (!text) {
      result_.diagnostics.push_back({Diagnostic::Severity::Error, path.string(), 0, 0, "", why});
      return nullptr;
    }
    JsonDocument doc = ParseJson(*text, path.string(), result_.diagnostics);
    if (!doc.parsed) return nullptr;
    result_.documents.push_back(std::move(doc));
    // Points into a vector that the next successful parse may reallocate, so callers finish with
    // it before they parse another file.
    return &result_.documents.back();
  }

  template <typename ReadFile>
  void Load(const fs::path& relative, ReadFile read) {
    // When parsing fails the reader is not called and its part of Content keeps its default
    // values.
    if (const JsonDocument* doc = Parse(dir_ / relative)) {
      ReadContext ctx(doc->file, result_.diagnostics, content(), linksComplete_);
      read(ctx, doc->root);
    }
  }

  std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
      MissingFolder(folder, "a folder of .json files");
      // A missing folder counts like an unread file: the ids it might have defined are unknown.
      linksComplete_ = false;
      return found;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
      if (entry.path().extension() == ".json") found.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes load order, and with it the outcome for
    // repeated ids, the same on every machine.
    std::sort(found.begin(), found.end());
    return found;
  }

  void LoadDialogues() {
    // Declared outside the loop, so that one record of origins serves all dialogue files.
    IdOrigins origins;
    for (const fs::path& path : JsonFilesIn(dir_ / "dialogues")) {
      const JsonDocument* doc = Parse(path);
      if (!doc) continue;
      ReadContext ctx(doc->file, result_.diagnostics, content(), linksComplete_);
      ReadDialogueFile(ctx, doc->root, content().dialogues, origins);
      for (const JsonMember& member : doc->root.members) {
        // emplace keeps the first entry: if a.json and b.json both define an id, it stays with
        // a.json.
        result_.dialogueFiles.emplace(member.key, doc->file);
      }
    }
    NameSpokenLines();
  }

  // A line that names no voice clip speaks "voice/<dialogue id>_<line number>" when the
  // content has that clip: the build speaks every such line from its text.
  void NameSpokenLines() {
    engine::Log quiet;
    const engine::Resources resources(dir_, quiet);
    for (auto& [id, dialogue] : content().dialogues) {
      for (std::size_t i = 0; i < dialogue.dialogueDetails.size(); ++i) {
        std::string& clip = dialogue.dialogueDetails[i].dialogueClip;
        // Line numbers in clip names start at 1, so the first line of dialogue "intro" looks for
        // "voice/intro_1". A clip named in the file is kept, and without a matching sound the
        // field stays empty.
        const std::string spoken = "voice/" + id + "_" + std::to_string(i + 1);
        if (clip.empty() && resources.Exists(engine::ResourceKind::Audio, spoken)) clip = spoken;
      }
    }
  }

  void LoadScenes() {
    for (const fs::path& path : JsonFilesIn(dir_ / "scenes")) {
      const JsonDocument* doc = Parse(path);
      if (!doc) continue;
      std::string name = path.stem().string();
      // The entry is made before reading, so a scene with faulty fields still exists by name,
      // while one that is not valid JSON has no entry.
      SceneLayout& scene = content().scenes[name];
      scene.name = name;
      ReadContext ctx(doc->file, result_.diagnostics, content(), linksComplete_);
      ReadScene(ctx, doc->root, scene);
    }
  }

  // Files stay in load order; within a file, findings read top to bottom.
  void SortByPlace() {
    std::vector<std::string> order;
    for (const Diagnostic& d : result_.diagnostics) {
      if (std::find(order.begin(), order.end(), d.file) == order.end()) order.push_back(d.file);
    }
    auto rank = [&](const Diagnostic& d) {
      return std::make_tuple(std::find(order.begin(), order.end(), d.file) - order.begin(), d.line,
                             d.column);
    };
    // Stable, so findings at the same place keep the order they were made in. Those without a line
    // have 0 and come first in their file.
    std::stable_sort(result_.diagnostics.begin(), result_.diagnostics.end(),
                     [&](const Diagnostic& a, const Diagnostic& b) { return rank(a) < rank(b); });
  }

  fs::path dir_;
  LoadedContent result_;
  bool linksComplete_ = true;
};

}  // namespace

Diagnostic LoadedContent::At(const std::string& file, const std::string& pointer,
                             std::string message, Diagnostic::Severity severity) const {
  // Line and column stay 0 when the file was not kept or the pointer does not resolve; the finding
  // is still returned with its pointer text.
  Diagnostic d{severity, file, 0, 0, pointer, std::move(message)};
  for (const JsonDocument& doc : documents) {
    if (doc.file != file) continue;
    if (const JsonValue* v = Resolve(doc.root, pointer)) {
      d.line = v->line;
      d.column = v->column;
    }
  }
  return d;
}

LoadedContent LoadContent(const std::filesystem::path& dir) {
  return Loader(dir).Run();
}

namespace files {
// Pass the same dir that was loaded: "./content" and "content" name one folder but give different
// text, and At would then find no line.
std::string Quests(const std::filesystem::path& dir) {
  return (dir / "quests.json").string();
}
std::string Menu(const std::filesystem::path& dir) {
  return (dir / "menu.json").string();
}
std::string Gifts(const std::filesystem::path& dir) {
  return (dir / "gifts.json").string();
}
std::string Apprentice(const std::filesystem::path& dir) {
  return (dir / "apprentice.json").string();
}
// Appends the ending instead of replacing an extension, so a scene called "a.b" maps to
// "a.b.json", the reverse of the stem taken in LoadScenes.
std::string Scene(const std::filesystem::path& dir, std::string_view name) {
  return (dir / "scenes" / (std::string(name) + ".json")).string();
}
}  // namespace files

}  // namespace content
