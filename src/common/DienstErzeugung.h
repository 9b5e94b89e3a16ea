#pragma once

#include <memory>

#include "common/Dienste.h"
#include "platform/Dispatch.h"

// The keypad's side of the host services: making them from the host's factories.
namespace kelvo {

// Create a service from its factory; fail with failure::kCannotCreate when there is none or it
// gives no service.
std::shared_ptr<ParameterDienst> ErzeugeParameterDienst();
std::shared_ptr<PfadDienst> ErzeugePfadDienst();
std::shared_ptr<Dispatch> ErzeugeFehlerDienst();

// The thread's parameter service, created at first use.
ParameterDienst& Parameter();

}  // namespace kelvo
