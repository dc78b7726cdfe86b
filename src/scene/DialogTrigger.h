#pragma once

#include <vector>

#include "platform/Component.h"
#include "scene/DialogData.h"

class DialogManager;

// Starts its messages in the older dialogue box.
class DialogTrigger : public engine::Component {
 public:
  engine::Ref<DialogManager> dialogManager;
  std::vector<DialogData> dialogDataArray;

  void TriggerDialog();
};
