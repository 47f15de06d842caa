// The interface language of this run, chosen once at start-up from the
// environment (PMVEXA_LANG, LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
#pragma once

void chooseInterfaceLanguageFromEnvironment();
