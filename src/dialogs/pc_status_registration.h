#pragma once

#include "platform/machine_facts.h"

#include <functional>

namespace quorvant {

class FrameWindow;

// PC Status (3200).
void registerPcStatus(FrameWindow& frame);

// Where each opening of PC Status takes its facts from; the machine's own
// by default. Tests hand in fixed facts; an empty function restores the
// default.
void setMachineFactsSource(std::function<MachineFacts()> source);

} // namespace quorvant
