// The part of SDL2 the game-controller backend calls, loaded when the backend first opens: a
// player nobody plugs a pad into never maps SDL or what it pulls in.
#pragma once

#include <SDL2/SDL.h>

#define IMAP_SDL_FUNCTIONS(X)                                                                                \
    X(SDL_GameControllerClose)                                                                               \
    X(SDL_GameControllerEventState)                                                                          \
    X(SDL_GameControllerGetAttached)                                                                         \
    X(SDL_GameControllerGetAxis)                                                                             \
    X(SDL_GameControllerGetButton)                                                                           \
    X(SDL_GameControllerOpen)                                                                                \
    X(SDL_GameControllerUpdate)                                                                              \
    X(SDL_GetError)                                                                                          \
    X(SDL_GetVersion)                                                                                        \
    X(SDL_InitSubSystem)                                                                                     \
    X(SDL_IsGameController)                                                                                  \
    X(SDL_JoystickClose)                                                                                     \
    X(SDL_JoystickEventState)                                                                                \
    X(SDL_JoystickGetAttached)                                                                               \
    X(SDL_JoystickGetAxis)                                                                                   \
    X(SDL_JoystickGetButton)                                                                                 \
    X(SDL_JoystickGetDeviceInstanceID)                                                                       \
    X(SDL_JoystickGetDeviceProduct)                                                                          \
    X(SDL_JoystickGetDeviceVendor)                                                                           \
    X(SDL_JoystickGetHat)                                                                                    \
    X(SDL_JoystickGetProduct)                                                                                \
    X(SDL_JoystickGetVendor)                                                                                 \
    X(SDL_JoystickName)                                                                                      \
    X(SDL_JoystickNameForIndex)                                                                              \
    X(SDL_JoystickNumAxes)                                                                                   \
    X(SDL_JoystickNumButtons)                                                                                \
    X(SDL_JoystickNumHats)                                                                                   \
    X(SDL_JoystickOpen)                                                                                      \
    X(SDL_NumJoysticks)                                                                                      \
    X(SDL_QuitSubSystem)                                                                                     \
    X(SDL_SetHint)

// One entry point per member, named as SDL names it.
struct ImapSdlApi {
// The type comes from SDL's own declaration, calling convention included: SDL_NumJoysticks yields
// a pointer to a function that takes nothing and returns int. decltype does not evaluate its
// operand, so no reference to the SDL symbol is emitted. The leading :: picks the global function;
// without it the name would clash with the member being declared under the same name.
#define IMAP_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    // Each listed name becomes one member, null until it is resolved. Any other macro passed to
    // the same list visits the same names in the same order, so code that resolves them this way
    // cannot fall out of step with the members.
    IMAP_SDL_FUNCTIONS(IMAP_SDL_MEMBER)
#undef IMAP_SDL_MEMBER
};

// Loads the host's SDL2 and resolves every entry point, once for the process, from any thread;
// null (logged once) when the host has no SDL2 or it lacks one of them.
const ImapSdlApi* imapSdlApi();
