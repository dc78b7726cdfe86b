#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace FastFood {

// The cash counter: a six-digit display that counts to the current check in half a second,
// and the done control, lit while a complete order waits to be paid.
class Cashier : public engine::Component {
 public:
  static constexpr float kCountSeconds = 0.5f;

  engine::Ref<engine::Text> m_balanceText;
  engine::Ref<engine::Button> m_doneButton;
  engine::Ref<engine::GameObject> m_glowObj;
  engine::Ref<engine::AudioSource> _sfx;
  int32_t balance = 0;
  int32_t visualBalance = 0;
  float lt = 0, lf = 0, ld = 0;
  bool isLerp = false;
  int32_t startLerp = 0;

  void Add(int32_t amount);
  // The done control: banks the check into the day's takings.
  void Clear();
  void SetActivity(bool active);

  // Zero-padded to six digits; longer amounts keep every digit.
  static std::string Display(int32_t amount);

 protected:
  void Start() override;
  void Update() override;

 private:
  void StartCount();
  void Refresh();
};

}  // namespace FastFood
