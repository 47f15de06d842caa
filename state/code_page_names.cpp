/*
 * Returns the page's own label, or a string table text for CodePage::None.
 */
#include "state/code_page_names.h"

#include "resources/ids.h"
#include "state/resource_text.h"

std::string shownCodePageName(CodePage page) {
  return page == CodePage::None ? resourceText(IDS_CP_NONE) : codePageLabel(page);
}
