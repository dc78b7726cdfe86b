/*
 * Forwards trigger contacts of objects tagged "Player" to the notes manager, which decides whether
 * the note can be read; without a manager the contact is dropped.
 */
#include "notes/Note.h"

#include "notes/NotesManager.h"
#include "platform/Collider.h"
#include "platform/GameObject.h"

namespace {

bool IsPlayer(const engine::Collider& other) {
  return other.gameObject().tag == "Player";
}

}  // namespace

void Note::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other) && NotesManager::Instance) NotesManager::Instance->NoteEnter(this);
}

void Note::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other) && NotesManager::Instance) NotesManager::Instance->NoteExit(this);
}
