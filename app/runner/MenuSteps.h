#pragma once
// Scenario steps about the menus, the story screens and the calendar:
//   clock YYYY-MM-DD           the device's calendar says that day (at noon) from now on
//   expect-shown NAME yes|no   the named object is (not) showing (active, and a widget of it switched on)
//   expect-text NAME TEXT      the named text widget shows TEXT (quote it when it has spaces)
//   expect-slider NAME VALUE   the named slider stands at VALUE
//   slide NAME VALUE           moves the named slider to VALUE, as a drag would
//   toggle NAME on|off         turns the named toggle on or off, as a click would
//   tutorial finished|ahead    the player has (not) had the first game's guidance (stored)
namespace ocels {

void RegisterMenuSteps();

}  // namespace ocels
