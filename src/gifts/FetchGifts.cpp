#include "gifts/FetchGifts.h"

namespace Norvane {

engine::Event<int32_t, int32_t> FetchGifts::OnCollected;

}  // namespace Norvane
