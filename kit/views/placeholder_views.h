#pragma once

#include "kit/views/khc_base_view.h"

// The usual screens of a game, for it to derive from.
namespace Kezmo::HyperCasual::Presentation::View {

class KhcGameView : public KhcBaseView {};

class KhcInGameView : public KhcBaseView {};

class KhcMainMenuView : public Runtime::Script {};

}  // namespace Kezmo::HyperCasual::Presentation::View
