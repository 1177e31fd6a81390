#pragma once
// The placed objects around the monsters that the player taps: the Dog's meat and its
// stock, the running pumpkins of Halloween games and the laughing jack-o'-lantern.
// Registered once at start-up.
//
//   object Meat at 3 0.8 2                   a piece of meat (only in games with the Dog)
//   object MeatManager name=MeatManager      the stock and the throw
//   object RunningPumpkin at 5 0 6           a pumpkin agent (only in Halloween games)
//   object JackO at 2 0.9 4                  the laughing lantern (decoration, tag Halloween)
namespace ocels {

class MonsterPropKinds {
public:
    MonsterPropKinds() = delete;

    static void Register();
};

}  // namespace ocels
