#include "fastfood/Cashier.h"

#include "fastfood/Core.h"
#include "fastfood/RoundToEven.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/PersianDigits.h"
#include "platform/Text.h"
#include "platform/World.h"

namespace FastFood {

std::string Cashier::Display(int32_t amount) {
  return engine::PersianNumber(amount, 6);
}

void Cashier::Start() {
  Refresh();
}

// Authored prices are unbounded: a check stops at the 32-bit edge instead of wrapping round.
void Cashier::Add(int32_t amount) {
  balance = engine::AddSaturated(balance, amount);
  StartCount();
}

void Cashier::Clear() {
  // Saved before the reset, because the day's controller is handed the amount when the balance is
  // already zero.
  const int32_t amount = balance;
  balance = 0;
  StartCount();
  if (Core::Instance) Core::Instance->OnDoneCheck(amount);
}

void Cashier::SetActivity(bool active) {
  if (m_doneButton) m_doneButton->interactable = active;
  if (m_glowObj) m_glowObj->SetActive(active);
}

// A count started while another runs goes on from the amount shown.
void Cashier::StartCount() {
  if (_sfx) _sfx->Play();
  lt = 0;
  ld = kCountSeconds;
  startLerp = visualBalance;
  isLerp = true;
}

void Cashier::Update() {
  if (!isLerp) return;
  lt += world().deltaTime();
  lf = lt / ld;
  if (lf >= 1) {
    visualBalance = balance;
    isLerp = false;
  } else {
    // The whole shown amount is rounded, so a count up and a count down meet the same digits.
    visualBalance = RoundToEven(startLerp + (static_cast<double>(balance) - startLerp) * lf);
  }
  Refresh();
}

void Cashier::Refresh() {
  if (m_balanceText) m_balanceText->SetText(Display(visualBalance));
}

}  // namespace FastFood
