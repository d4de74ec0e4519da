// SPDX-License-Identifier: MIT
// The page's words in the chosen language. The texts are the desktop's own,
// looked up by their translation context and source text; a text that only
// the page has lives in the WebPage context of the same catalogues. The
// translations come from i18n.js; without it the page speaks English.

let words = {
  tr: (context, source) => source,
  setLanguage: async () => {},
  language: () => 'en',
  languages: [{ code: 'en', name: 'English' }],
};

// Loads the translations module; the page works without it.
export async function loadWords() {
  try {
    const module = await import('./i18n.js');
    words = module;
  } catch (error) {
    console.info('The page speaks English: no translations', error?.message ?? '');
  }
  return words;
}

// A text without its keyboard accelerator ('&'), as a page shows it.
export function plain(text) {
  return text.replace(/&(.)/g, '$1');
}

// The translation of `source` in `context`, '%1' ... replaced by `values`.
export function tr(context, source, ...values) {
  let text = plain(words.tr(context, source));
  values.forEach((value, i) => {
    text = text.replaceAll(`%${i + 1}`, String(value));
  });
  return text;
}

export function wordsModule() {
  return words;
}

// Words every element marked data-tr="Context|Source" (its text) and
// data-tr-label (its aria-label) under `root`.
export function wordElements(root) {
  for (const element of root.querySelectorAll('[data-tr]')) {
    const [context, source] = splitKey(element.dataset.tr);
    element.textContent = tr(context, source);
  }
  for (const element of root.querySelectorAll('[data-tr-label]')) {
    const [context, source] = splitKey(element.dataset.trLabel);
    element.setAttribute('aria-label', tr(context, source));
  }
}

function splitKey(key) {
  const bar = key.indexOf('|');
  return [key.slice(0, bar), key.slice(bar + 1)];
}
