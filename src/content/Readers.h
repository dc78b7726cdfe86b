#pragma once

#include "content/Content.h"
#include "content/ReadContext.h"

// One reader per kind of content file. Each reads the whole file, reports every fault it
// can find, and fills only what it read correctly.
namespace content {

// id -> where it was first defined, for duplicates across the files of one folder.
using IdOrigins = std::map<std::string, std::string, std::less<>>;

void ReadDialogueFile(ReadContext& ctx, const JsonValue& root, ById<Vorra_DialogueData>& out,
                      IdOrigins& origins);
void ReadCharacterTemplates(ReadContext& ctx, const JsonValue& root, ById<CharacterTemplate>& out);
void ReadPasserByTemplates(ReadContext& ctx, const JsonValue& root, ById<PasserByTemplate>& out);
void ReadPropTemplates(ReadContext& ctx, const JsonValue& root, ById<PropTemplate>& out);
void ReadQuests(ReadContext& ctx, const JsonValue& root, std::vector<New_QuestData>& out);
void ReadMenu(ReadContext& ctx, const JsonValue& root, std::vector<FastFood::Category>& out);
void ReadGifts(ReadContext& ctx, const JsonValue& root, Norvane::GiftSettings& out);
void ReadApprentice(ReadContext& ctx, const JsonValue& root, ShagerdOffers& out);
void ReadNotes(ReadContext& ctx, const JsonValue& root, NoteTexts& out);
void ReadScene(ReadContext& ctx, const JsonValue& root, SceneLayout& out);

}  // namespace content
