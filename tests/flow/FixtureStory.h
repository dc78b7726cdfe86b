#pragma once

#include <filesystem>

// A short story over the fixed quest indices of the code, written next to a copy of the
// shipped content: every quest is a conversation at a quest place along one street, quest 11
// visits the home's yard, 12 its interior, 15 both, and quest 42 is the ending. Returns the
// folder; it lives until the process ends.
std::filesystem::path WriteFixtureStory();
