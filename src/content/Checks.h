#pragma once

#include "content/ContentCheck.h"
#include "content/ContentLoader.h"

// Checks of loaded content for what the game's code would silently mishandle. Each adds
// its findings to `out`; warnings print but do not fail the check.
namespace content {

// The quest list against the fixed indices the code uses, and the quests' own lists.
void CheckQuests(const LoadedContent& loaded, Diagnostics& out);
// The quests the town's code treats by their index: the opening and the first work,
// the middle of the story, the haunted house and the ending.
void CheckOpeningQuests(const LoadedContent& loaded, Diagnostics& out);
void CheckMidStory(const LoadedContent& loaded, Diagnostics& out);
void CheckEnding(const LoadedContent& loaded, Diagnostics& out);
// Tuning data: the work place, the apprentice, the menu, the gifts.
void CheckTuning(const LoadedContent& loaded, Diagnostics& out);
// The notes of the town against their texts.
void CheckNotes(const LoadedContent& loaded, Diagnostics& out);
// The objects each scene's code cannot do without.
void CheckSceneObjects(const LoadedContent& loaded, Diagnostics& out);
// Each line's face is one its speaker's portrait shows: the lantern-lit set for the lantern
// carriers of the night, the plain set for everyone else.
void CheckFaces(const LoadedContent& loaded, Diagnostics& out);
// Every referenced clip, portrait and picture exists.
void CheckResources(const LoadedContent& loaded, Diagnostics& out);
// Every picture file of the art folder is a regular file of a sane size that declares a size
// the game can decode; with `decode` (else null), each is also decoded.
void CheckPictures(const LoadedContent& loaded,
                   const std::function<std::string(const std::filesystem::path&)>& decode,
                   Diagnostics& out);
// No dialogue line is absurdly long, and (with the tools) each shows whole in its box.
void CheckTexts(const LoadedContent& loaded, const CheckTools& tools, Diagnostics& out);

// Scene, object and point names that the checks (and the scene builders) rely on.
inline constexpr std::string_view kGameplayScene = "gameplay";
inline constexpr std::string_view kMarketScene = "market";
inline constexpr std::string_view kWorkPlaceObject = "workPlace";
inline constexpr std::string_view kWorkPlacePoints = "triggerGameplay";
inline constexpr std::string_view kAalYardScene = "yard_aal";
inline constexpr std::string_view kAalYardObject = "aalYard";
inline constexpr std::string_view kAalInteriorScene = "home_aal";
inline constexpr std::string_view kAalInteriorObject = "aalHome";
inline constexpr std::string_view kAalWaypoints = "waypoints";

}  // namespace content
