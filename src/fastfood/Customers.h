#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "fastfood/AudioPart.h"
#include "fastfood/Order.h"
#include "platform/Component.h"

namespace engine {
class Animator;
class Image;
class RtlText;
class Slider;
}  // namespace engine

namespace FastFood {

class CustomerVoice;

// The queue at the counter: one customer at a time with a fresh random order, the board that
// shows the item wanted now and the order's progress.
class Customers : public engine::Component {
 public:
  static Customers* Instance;
  static constexpr double kDelaySeconds = 1;  // arrival -> board, banked check -> next customer

  engine::Ref<engine::GameObject> m_boardObj;
  engine::Ref<engine::Animator> m_boardAnimator;
  engine::Ref<engine::Image> m_boardIcon;
  engine::Ref<engine::RtlText> m_boardNameText;
  engine::Ref<engine::Slider> m_slider;
  engine::Ref<engine::GameObject> m_pivot;
  engine::Ref<engine::Animator> m_pivotAnimator;
  int32_t m_minOrder = 1, m_maxOrder = 1;  // both inclusive
  std::vector<engine::Ref<engine::GameObject>> m_customers;
  std::vector<engine::Ref<CustomerVoice>> m_customerVoices;  // one per figure, same order
  int32_t currentCustomer = 0;
  std::optional<Order> current;
  int32_t last = -1;

  const std::optional<Order>& GetCurrent() const { return current; }
  void DoneItem(const Item& item);
  void WrongItem();
  void DoneCheck();
  void makeCustomer();
  void showOrder();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowOnBoard(const Item& item);
  void Say(AudioPartType type);
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
};

}  // namespace FastFood
