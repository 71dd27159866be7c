// The controls every package gets without a configuration file declaring them.
#pragma once

// Appends the inbuilt controls after the loaded ones; 0, or 12 when a record cannot be made.
int ImapLoadInbuiltConfig();
