#include "engine/platform/FakeNetwork.h"

namespace ocels {

FakeNetwork::FakeNetwork() : previous_(NetworkService::installed()) { NetworkService::SetCurrent(this); }

FakeNetwork::~FakeNetwork() { NetworkService::SetCurrent(previous_); }

}  // namespace ocels
