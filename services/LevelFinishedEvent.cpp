#include "services/LevelFinishedEvent.h"

#include "rules/GlobalState.h"
#include "services/CustomEvents.h"

#include <string>

namespace ocels {

void LevelFinishedEvent::Send(std::string_view reason, bool withBags) {
    using G = GlobalState;
    std::vector<AnalyticsValue> args{"Reason",        std::string(reason),
                                     "Enemy",         ToString(G::enemy),
                                     "Level",         ToString(G::level),
                                     "Difficulty",    ToString(G::difficulty),
                                     "Mode",          ToString(G::mode),
                                     "Game duration", static_cast<int>(G::gameTime)};
    if (withBags) args.insert(args.end(), {"Bags collected", G::collectedBags});
    args.insert(args.end(), {"Ocels used", G::ocelUsed});
    CustomEvents::SendEvent("Level finished", args);
}

}  // namespace ocels
