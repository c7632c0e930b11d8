#pragma once
// The executor and the dealer a design starts with: the firm's identity from the
// settings, with its logos as the design keeps them (BMP bytes), and the store-logo
// switches of the settings.

#include "model/ceiling_document.h"

namespace quodrel {

struct IdentitySettings;

// Puts the firm's executor and dealer (their four texts, has-logo flags and logos)
// into the design, each with its store-logo switch; a has-logo flag without a
// picture counts as no logo. Without a firm only the switches are set.
void TakeFirmIdentity(CeilingDocument& doc, const IdentitySettings* firm, bool storeExecutorLogo, bool storeDealerLogo);

}  // namespace quodrel
