#pragma once
// The placed objects of the noisy props and scares: the telephone (Phone with its
// handset), Piano, Printer, Gramofon, MusicBox, Globe, Candle, the bathroom's light switch
// (Bathroom), the static television (StaticTv), Lamp, ShakingItem, the cars (carAlaram,
// CarOpen), the ambient sound zones (PlaySoundWhenPlayerInTrigger), the scenery triggers
// (setActiveOnTriggerEnter, setParentOnTriggerEnter, toggleFloorLights) and the scenery
// components (Switch, HideForHospital, ScrollTexture, Cam). The Freezer is a piece of
// furniture and comes with the others (PropKinds). Registered with the other props' kinds.
//
// Values a level may set on them:
//   Phone            size=X,Y,Z (the zone the player waits in) table=H (the set's height)
//   Gramofon, Globe  journal=ENTRY (HOSPITAL_RECORD_PLAYER, GLOBE)
//   ShakingItem      model=NAME (what shakes)
//   PlaySoundWhenPlayerInTrigger  variationName=GROUP intervalMin=S intervalMax=S size=X,Y,Z
//   setActiveOnTriggerEnter       objects=A,B active=true|false selfDestroy=true|false size=X,Y,Z
//   setParentOnTriggerEnter       parentObject=A parentTo=B selfDestroy=true|false size=X,Y,Z
//   toggleFloorLights             floorToActivate=A floorToDeactivate=B size=X,Y,Z
//   Switch availableOnlyForSwitch=true; ScrollTexture x=U y=V; Cam speed=DEG
namespace ocels {

class NoisePropKinds {
public:
    NoisePropKinds() = delete;

    static void Register();
};

}  // namespace ocels
