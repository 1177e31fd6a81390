#pragma once
// The kinds of message posted on the bus. The numbers are fixed (some are unused and
// stay unused); the comment says what each kind carries.
#include "rules/EnumNames.h"

#include <cstdint>

namespace ocels {

// One list gives both the enumeration and its names, so the two cannot drift apart.
#define OCELS_MESSAGES(X) \
    X(__NONE, 0)                           /* none */ \
    X(OCEL_FOUND, 1)                       /* none */ \
    X(UPDATE_OCELS_COUNTER, 2)             /* none */ \
    X(FEEDBACK_LABEL, 3)                   /* text: the line to show */ \
    X(BASEMENT_KEY_FOUND, 4)               /* none */ \
    X(CHASE, 5)                            /* bool: a chase starts (true) or ends (false) */ \
    X(PAUSE, 6)                            /* bool: the new pause state */ \
    X(GHOST_VISION, 7)                     /* bool: the view switches to the monster's camera or back */ \
    X(COUNTDOWN, 8)                        /* int: seconds of the potion effect that just started */ \
    X(COUNTDOWN_FINISHED, 9)               /* none */ \
    X(BAGS_VISION_EFFECT, 10)              /* bool: on or off */ \
    X(LIMITED_VISION_EFFECT, 11)           /* bool: on or off */ \
    X(DRUNK_EFFECT, 12)                    /* bool: on or off */ \
    X(SPRINT_EFFECT, 13)                   /* bool: the speed effect starts */ \
    X(CLOAK_EFFECT, 14)                    /* bool: on or off */ \
    X(POTION_CONSUMED, 15)                 /* int: the id of the potion drunk */ \
    X(EXTRA_OCELS_EFFECT, 16)              /* none */ \
    X(DEATH, 17)                           /* none */ \
    X(SAFE_CODE_FOUND, 18)                 /* none */ \
    X(MONEY_BAG_FOUND, 19)                 /* none */ \
    X(SAW_FOUND, 20)                       /* none */ \
    X(PUMPKIN_PICKED_UP, 21)               /* none */ \
    X(OBJECTIVE, 22)                       /* text: the objective line */ \
    X(COINS, 23)                           /* int: the new coin balance */ \
    X(ALL_OCELS_COLLECTED, 24)             /* none */ \
    X(MONSTER_ACTIVATED, 25)               /* none */ \
    X(WIN, 26)                             /* none */ \
    X(ENEMY_ON_THE_SAME_FLOOR, 27)         /* bool: the monster is on the player's floor */ \
    X(MEAT_CONSUMED, 28)                   /* none */ \
    X(MEAT_COLLECTED, 29)                  /* none */ \
    X(MEAT_LEFT, 30)                       /* none */ \
    X(DOOR_DETECTED, 31)                   /* text: name of the monster object at a door */ \
    X(PRODUCT_UNLOCKED, 34)                /* text: id of the item just bought with coins */ \
    X(MAP_FRAGMENT_DISCOVERED, 35)         /* none */ \
    X(SOCIAL_CONNECTION_STATUS, 36)        /* bool: signed in to the game services */ \
    X(SOCIAL_OPT_IN, 37)                   /* bool: the player's choice to use the game services */ \
    X(DYNAMIC_JOYSTICK_OPTION_CHANGED, 38) /* none */ \
    X(INPUT_ON, 39)                        /* none */ \
    X(INPUT_OFF, 40)                       /* none */ \
    X(JOURNAL_ENTRY_UNLOCKED, 41)          /* text: the entry's key */ \
    X(TYPEWRITER_FINISHED, 42)             /* none */ \
    X(LESSON_STARTED, 43)                  /* none */ \
    X(BREAK_STARTED, 44)                   /* none */ \
    X(MONSTERS_VOICE, 45)                  /* text: the monster's line */ \
    X(PORTRAIT_CHOSEN, 46)                 /* int: the portrait's index */ \
    X(RESET_PORTRAITS, 47)                 /* none */ \
    X(MANSION_PHOTO_FOUND, 48)             /* none */ \
    X(MANSION_NOTES_FOUND, 49)             /* none */ \
    X(FIRST_GAME_RUN, 51)                  /* none */ \
    X(PORTRAITS_MINIGAME_SOLVED, 52)       /* none */ \
    X(REVIVE, 53)                          /* none */ \
    X(ACHIEVEMENT_SO_CLOSE, 55)            /* none */ \
    X(MOVEMENT_TUTORIAL_COMPLETED, 56)     /* none */

enum class Messages : int32_t {
#define OCELS_MESSAGE_VALUE(name, value) name = value,
    OCELS_MESSAGES(OCELS_MESSAGE_VALUE)
#undef OCELS_MESSAGE_VALUE
};

template <>
struct EnumNames<Messages> {
    // Indexed by value; the unused numbers (32, 33, 50, 54) stay empty.
    static constexpr std::array<std::string_view, 57> names = [] {
        std::array<std::string_view, 57> n{};
#define OCELS_MESSAGE_NAME(name, value) n[value] = #name;
        OCELS_MESSAGES(OCELS_MESSAGE_NAME)
#undef OCELS_MESSAGE_NAME
        return n;
    }();
};

#undef OCELS_MESSAGES

}  // namespace ocels
