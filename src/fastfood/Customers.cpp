/*
 * Drives one visit after another at the counter. makeCustomer picks a figure and an order, and
 * showOrder opens the board after a delay. Correct items then arrive through DoneItem until the
 * order is complete and the done control is lit. Once the check is banked, DoneCheck says goodbye
 * and schedules makeCustomer again, which closes the loop.
 */
#include "fastfood/Customers.h"

#include "fastfood/Core.h"
#include "fastfood/CustomerVoice.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/RtlText.h"
#include "platform/Slider.h"
#include "platform/World.h"

namespace FastFood {

namespace {
// Bounds the redraws, so that a shop with a single figure still gets a customer: there every draw
// equals the last one.
constexpr int kRedraws = 101;
}

Customers* Customers::Instance = nullptr;

void Customers::Awake() {
  Instance = this;
}

void Customers::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void Customers::Start() {
  SetShown(m_boardObj, false);
  SetShown(m_pivot, false);
  makeCustomer();
}

void Customers::makeCustomer() {
  for (const auto& figure : m_customers) SetShown(figure, false);
  engine::Random& random = world().random();
  const int figures = static_cast<int>(m_customers.size());
  int r = random.Range(0, figures);
  for (int i = 0; i < kRedraws && r == last; ++i) r = random.Range(0, figures);
  currentCustomer = last = r;
  if (r < figures) SetShown(m_customers[r], true);
  SetShown(m_boardObj, false);
  // Hiding and showing the pivot restarts the customer's entry.
  SetShown(m_pivot, false);
  SetShown(m_pivot, true);
  if (Core::Instance) Core::Instance->OnNewCustomer();
  // The upper bound of Range is exclusive, so the added 1 makes m_maxOrder reachable: limits of 2
  // and 4 give 2, 3 or 4 items.
  current.emplace(random.Range(m_minOrder, m_maxOrder + 1));
  if (m_slider) m_slider->SetValue(current->GetRatio());
  Invoke([this] { showOrder(); }, kDelaySeconds);
}

void Customers::showOrder() {
  Say(AudioPartType::Start);
  SetShown(m_boardObj, true);
  if (const Item* wanted = current ? current->GetCurrent() : nullptr) ShowOnBoard(*wanted);
}

void Customers::ShowOnBoard(const Item& item) {
  if (m_boardIcon) {
    m_boardIcon->sprite = item.Icon;
    m_boardIcon->color = {item.Color[0], item.Color[1], item.Color[2], item.Color[3]};
  }
  if (m_boardNameText) m_boardNameText->SetText(item.FarsiName);
}

void Customers::DoneItem(const Item& item) {
  if (!current) return;
  if (m_boardAnimator) m_boardAnimator->SetTrigger("Dance");
  // Advanced first, because the slider and the board below read the new position: the first of
  // four items gives a ratio of 0.25.
  current->DoneItem(item);
  if (m_slider) m_slider->SetValue(current->GetRatio());
  if (!current->IsDone()) {
    if (const Item* wanted = current->GetCurrent()) ShowOnBoard(*wanted);
    return;
  }
  Say(AudioPartType::EndOfOrder);
  if (m_boardAnimator) m_boardAnimator->SetTrigger("Exit");
  if (Core::Instance) Core::Instance->OnCustmerFull();
}

void Customers::WrongItem() {
  if (m_boardAnimator) m_boardAnimator->SetTrigger("Error");
}

void Customers::DoneCheck() {
  Say(AudioPartType::Leave);
  if (m_pivotAnimator) m_pivotAnimator->SetTrigger("Exit");
  Invoke([this] { makeCustomer(); }, kDelaySeconds);
}

void Customers::Say(AudioPartType type) {
  // A figure without a voice entry stays silent.
  if (currentCustomer < 0 || currentCustomer >= static_cast<int32_t>(m_customerVoices.size()))
    return;
  if (const auto& voice = m_customerVoices[currentCustomer]) voice->PlayPart(type);
}

void Customers::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace FastFood
