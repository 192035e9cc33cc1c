// The credit for the elderly or disabled.
#pragma once

void ElderlyCreditSection();
