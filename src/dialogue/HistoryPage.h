#pragma once

#include <array>

#include "platform/Component.h"

namespace engine {
class AudioSource;
class Button;
class RectTransform;
class RtlText;
}  // namespace engine

// The dialogue history on screen: a few rows of it at a time, the newest at the bottom, each
// with its speaker, its text and a control that plays its voice again. A drag inside the list
// or the mouse wheel scrolls it a row at a time.
class HistoryPage : public engine::Component {
 public:
  static constexpr int kRows = 4;

  struct Row {
    engine::Ref<engine::GameObject> row;
    engine::Ref<engine::RtlText> speaker;
    engine::Ref<engine::RtlText> text;
    engine::Ref<engine::GameObject> play;
  };

  engine::Ref<engine::GameObject> page;
  engine::Ref<engine::RectTransform> list;  // the rows' area, bottom row first
  std::array<Row, kRows> rows;
  engine::Ref<engine::GameObject> emptyNote;
  engine::Ref<engine::AudioSource> voice;
  // Game time stays still while this is shown, whatever it was when the history opened.
  engine::Ref<engine::GameObject> pausePanel;

  // What is playing (the line, its voice, the monologue) holds while the history is read
  // and goes on from where it was when it closes.
  void Open();
  void Close();
  bool isOpen() const { return open_; }
  void Play(int row);
  // Positive goes back to older lines.
  void ScrollBy(int rowsBack);
  int offset() const { return offset_; }

 protected:
  void Update() override;

 private:
  int LineAt(int row) const;  // index into the history, or -1
  void Show();
  void FollowDrag();

  bool open_ = false;
  float resumeScale_ = 1;
  int offset_ = 0;
  bool dragging_ = false;
  float dragFrom_ = 0;
};
