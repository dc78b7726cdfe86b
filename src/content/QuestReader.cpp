/*
 * Turns the quest file's JSON list into quest records, one per entry and in the same order, since
 * a quest's position is its identity in the story. ReadQuests checks that the root is a list and
 * sizes the output; ReadQuest then wraps each entry in an ObjectReader and passes that one reader
 * through the helpers. Every key has to be asked for before Finish, which reports whatever nobody
 * asked for.
 */
#include "content/ObjectReader.h"
#include "content/Readers.h"

namespace content {
namespace {

// Fields read with Need are reported when missing. Those read with Get may be absent or null, and
// then the value already in q stands.
void ReadQuestInfo(ObjectReader& r, New_QuestData& q) {
  r.Need("questActivateButton", q.questActivateButton);
  r.Need("questName", q.questName);
  r.Get("questInfoPanel", q.questInfoPanel);
  r.Get("coinRequirement", q.coinRequirement);
  r.Get("coinAfter_ADS", q.coinAfter_ADS);
  // The wrapper's type selects a different Read overload from the one a bare field would get. It
  // is a temporary, which Get can accept because it takes a forwarding reference.
  r.Get("questSprite", ResourceName{q.questSprite});
  r.Need("questPos", q.questPos);
  r.Need("questSpawnPoint", q.questSpawnPoint);
  r.Get("questSpawnPoint_playerRotation", q.questSpawnPoint_playerRotation);
  r.Get("questRotation", q.questRotation);
}

void ReadConditions(ObjectReader& r, New_QuestData& q) {
  r.Get("isDialogueActiveWhileWalking", q.isDialogueActiveWhileWalking);
  r.Get("isMoving", q.isMoving);
  r.Get("movePoints", q.movePoints);
  r.Get("isActiveAfterChangeScene", q.isActiveAfterChangeScene);
  r.Get("isFollowing", q.isFollowing);
  r.Get("isAtHome_Yard", q.isAtHome_Yard);
  r.Get("isAtHome_Inner", q.isAtHome_Inner);
  r.Get("isAtHome_AAL", q.isAtHome_AAL);
  r.Get("isEndPart", q.isEndPart);
  r.Get("isEndPart_Inner", q.isEndPart_Inner);
  r.Get("isOnlyDialogue", q.isOnlyDialogue);
  r.Get("isBlackPageAppear", q.isBlackPageAppear);
  r.Get("isAfterWhileAppear", q.isAfterWhileAppear);
  r.Get("isDialogueTrigger", q.isDialogueTrigger);
  r.Get("isRinging", q.isRinging);
  r.Get("isRingingAfterBuy", q.isRingingAfterBuy);
  r.Get("isSpawnedObjMustDestroy", q.isSpawnedObjMustDestroy);
  r.Get("spawnObj", q.spawnObj);
  r.Get("objPos", q.objPos);
}

void ReadDialogueLists(ObjectReader& r, New_QuestData& q) {
  r.Get("beforeBuyDialogues", q.beforeBuyDialogues);
  r.Get("afterBuyDialogues", q.afterBuyDialogues);
  r.Get("dontHaveEnoughCoinDialogues", q.dontHaveEnoughCoinDialogues);
  r.Get("backToGameplayFromAnyHome", q.backToGameplayFromAnyHome);
  r.Get("aalHomeInnerDialogue", q.aalHomeInnerDialogue);
  r.Get("yardDialogues", q.yardDialogues);
  r.Get("innerDialogues", q.innerDialogues);
}

void ReadQuest(ReadContext& ctx, const JsonValue& v, std::size_t index, New_QuestData& q) {
  std::string ptr = ChildPointer("/", index);
  ObjectReader r(ctx, v, ptr, "a quest");
  // Optional author's aid: a stated index must match the position, so an inserted or
  // dropped quest cannot silently shift the story against the code's fixed indices.
  int32_t stated = static_cast<int32_t>(index);
  // stated starts out as the position, so a quest without an index compares equal and passes. It
  // can differ only after the field was present and read, which is why the result of Optional can
  // be dereferenced below. A quest at position 5 that states 4 is reported as "expected 5".
  if (r.Get("index", stated) && stated != static_cast<int32_t>(index)) {
    ctx.Error(*r.Optional("index"), r.Pointer("index"),
              "expected " + std::to_string(index) + " (the quest's position), found " +
                  std::to_string(stated));
  }
  ReadQuestInfo(r, q);
  r.Get("yard_DisabledCharacterIndex", q.yard_DisabledCharacterIndex);
  r.Get("home_DisabledCharacterIndex", q.home_DisabledCharacterIndex);
  r.Get("spawnCharacters", q.spawnCharacters);
  r.Get("spawnPoints", q.spawnPoints);
  r.Get("rotationSpawnPoints", q.rotationSpawnPoints);
  ReadConditions(r, q);
  r.Get("charactersBetweenDialogues", q.charactersBetweenDialogues);
  r.Get("charactersBetweenRotationPoints", q.charactersBetweenRotationPoints);
  r.Get("charactersBetweenSpawnPoints", q.charactersBetweenSpawnPoints);
  r.Get("charactersBetweenGoPoint", q.charactersBetweenGoPoint);
  ReadDialogueLists(r, q);
  // Must stay last: a key read after this point would already have been reported as unknown.
  r.Finish();
}

}  // namespace

void ReadQuests(ReadContext& ctx, const JsonValue& root, std::vector<New_QuestData>& out) {
  if (root.kind != JsonValue::Kind::Array) {
    ctx.Expected(root, "/", "a list of quests in story order");
    return;
  }
  // Each entry gets its slot before any is read, so a faulty quest still holds its place and the
  // later ones keep their indices. Elements already in out would keep their old values in fields
  // the file omits, so out should arrive empty.
  out.resize(root.items.size());
  for (std::size_t i = 0; i < root.items.size(); ++i) ReadQuest(ctx, root.items[i], i, out[i]);
}

}  // namespace content
