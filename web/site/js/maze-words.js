// SPDX-License-Identifier: MIT
// The maze views' words in the chosen language (i18n.js): the desktop's own
// texts by their translation context and English source, without their
// keyboard accelerators. A text that only the page has is in the WebPage
// context of the same catalogues; arg() fills in %1, %2 ...

import * as i18n from './i18n.js';

export function tr(context, source) {
  return i18n.plain(i18n.tr(context, source));
}

export const { arg } = i18n;

// A message of the engine's in the user's language, as the desktop's
// ProgramMessages words it: `wording` is {text, values}, the English text
// with %1, %2 ... and its values (MazeDocument's answers); a text it does not
// know stays English.
export function wordMessage(wording) {
  return arg(tr('ProgramMessages', wording.text), ...wording.values);
}
