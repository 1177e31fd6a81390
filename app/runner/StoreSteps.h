#pragma once
// Scenario steps about the store, the choices and the records:
//   coins N                          the stored coin balance is N (read by the next screen)
//   turn CAROUSEL INDEX              centres entry INDEX of an active carousel, as a swipe does
//   expect-interactable BUTTON yes|no  the button does (not) take clicks
//   expect-owned INDEX yes|no        the store's owned-items entry is (not) set
//   collect-bags                     taps every money bag in the level
//   take-skulls                      taps every skull the level shows
// and the dump's "saves" section: what each save file holds.
namespace ocels {

void RegisterStoreSteps();

}  // namespace ocels
