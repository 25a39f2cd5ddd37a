/*
 * Asks the session's registered source afresh on each call, after checking that there is one,
 * since calling an empty std::function throws.
 */
#include "core/ModalState.h"

#include "core/GameSession.h"

namespace tapquest {

bool ModalState::IsEmpty() {
    const ModalState& state = GameSession::Current().Get<ModalState>();
    return !state.isEmpty_ || state.isEmpty_();
}

} // namespace tapquest
