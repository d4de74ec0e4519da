// SPDX-License-Identifier: MIT
// The page's words in the reader's language, from the desktop program's own
// catalogues: the build turns i18n/orvanta_LANG.ts into i18n/LANG.json
// ({context: {source: translation}}), and tr() looks a text up there by the
// same context and English source text the desktop's tr() uses. English is
// the source text itself; its catalogue holds only the plural forms.

// The languages the page speaks, English first, each named in itself.
export const languages = [
    { code: "en", name: "English" },
    { code: "de", name: "Deutsch" },
    { code: "es", name: "Español" },
    { code: "lt", name: "Lietuvių" },
];

const STORAGE_KEY = "orvanta.language";

// Qt's plural rules: which of a language's forms a count takes.
const PLURAL_RULES = {
    en: (n) => (n === 1 ? 0 : 1),
    de: (n) => (n === 1 ? 0 : 1),
    es: (n) => (n === 1 ? 0 : 1),
    lt: (n) => {
        if (n % 10 === 1 && n % 100 !== 11) return 0;
        if (n % 10 !== 0 && (n % 100 < 10 || n % 100 > 19)) return 1;
        return 2;
    },
};

let current = "en";
let catalogue = {};
let numbers = new Intl.NumberFormat("en");
const listeners = new Set();
// The texts looked up in a language's catalogue that it does not hold,
// for the page tests: each one shows in English.
const missed = new Set();

// The language the page speaks now: "en", "de", "es" or "lt".
export function language() {
    return current;
}

// The page's language for a list of the reader's languages ("de-AT", "en"):
// the first one the page is translated into, English otherwise.
export function languageFor(wanted) {
    for (const tag of wanted || []) {
        const code = String(tag).toLowerCase().split(/[-_]/)[0];
        if (PLURAL_RULES[code]) return code;
    }
    return "en";
}

// Installs a catalogue read already (the tests, or a page that has it): its
// texts are what tr() gives from now on. Tells the listeners.
export function useCatalogue(code, texts) {
    if (!PLURAL_RULES[code]) throw new Error(`no plural rule for language '${code}'`);
    current = code;
    catalogue = texts || {};
    numbers = new Intl.NumberFormat(code);
    if (typeof document !== "undefined") document.documentElement.lang = code;
    for (const listener of [...listeners]) listener(code);
}

// Reads i18n/CODE.json beside the page's scripts and speaks that language;
// the choice is kept for the next visit. A language the page lacks, or a
// catalogue that cannot be read, leaves English.
export async function setLanguage(code, { remember = true } = {}) {
    const chosen = PLURAL_RULES[code] ? code : "en";
    let texts = {};
    try {
        const response = await fetch(new URL(`../i18n/${chosen}.json`, import.meta.url));
        if (response.ok) texts = await response.json();
    } catch (error) {
        // Offline without the file cached: the English source texts still work.
    }
    if (remember) {
        try {
            localStorage.setItem(STORAGE_KEY, chosen);
        } catch (error) {
            // A browser that keeps nothing (private mode) just asks again next time.
        }
    }
    useCatalogue(chosen, texts);
    return chosen;
}

// Speaks the language chosen on an earlier visit, or the browser's.
export async function startLanguage() {
    let saved = null;
    try {
        saved = localStorage.getItem(STORAGE_KEY);
    } catch (error) {
        saved = null;
    }
    const wanted = saved ? [saved] : typeof navigator !== "undefined" ? navigator.languages : [];
    return setLanguage(languageFor(wanted), { remember: Boolean(saved) });
}

// Calls `listener(code)` after every change of language; returns the call
// that stops it.
export function onLanguageChange(listener) {
    listeners.add(listener);
    return () => listeners.delete(listener);
}

// The texts asked for since the last call that the language shown lacks
// ("Context: source"); the page tests read them.
export function missingTexts() {
    const texts = [...missed];
    missed.clear();
    return texts;
}

// A whole number in the language's way ("1,234", "1.234", "1 234"), as Qt's
// %L placeholders write it.
export function formatNumber(value) {
    return numbers.format(value);
}

// The translation of `source` in `context`, as the desktop's
// QCoreApplication::translate(context, source, nullptr, n) gives it: with a
// count `n` the language's plural form for n, and %n / %Ln replaced by n.
// A text the catalogue lacks is its English source.
export function tr(context, source, n) {
    const found = catalogue[context]?.[source];
    if (found === undefined && (current !== "en" || (n !== undefined && n !== null))) missed.add(`${context}: ${source}`);
    let text = source;
    if (n === undefined || n === null) {
        if (typeof found === "string") text = found;
        return text;
    }
    if (Array.isArray(found)) text = found[Math.min(PLURAL_RULES[current](Math.abs(n)), found.length - 1)];
    else if (typeof found === "string") text = found;
    return text.replace(/%(L?)n/g, (_, local) => (local ? formatNumber(n) : String(n)));
}

// Puts values into a text's %1, %2 ... %99 as Qt's multi-argument
// QString::arg does: the lowest-numbered placeholder takes the first value,
// the next one the second, whatever their order in the text; a number in a
// %L placeholder is written in the language's way. Values are not searched
// for placeholders again.
export function arg(text, ...values) {
    const placeholder = /%(L?)(\d{1,2})/g;
    const numbersUsed = [...new Set([...text.matchAll(placeholder)].map((m) => Number(m[2])))].sort(
        (a, b) => a - b
    );
    const valueOf = new Map(numbersUsed.slice(0, values.length).map((number, i) => [number, values[i]]));
    return text.replace(placeholder, (whole, local, digits) => {
        if (!valueOf.has(Number(digits))) return whole;
        const value = valueOf.get(Number(digits));
        return local && typeof value === "number" ? formatNumber(value) : String(value);
    });
}

// A menu or button caption without its keyboard accelerator: "&File" ->
// "File", "Black && white" -> "Black & white".
export function plain(text) {
    return text.replace(/&(&?)/g, (_, twice) => (twice ? "&" : ""));
}

// Words the fixed texts of a part of the page: an element with
// data-tr="Context" shows the translation of its English text, and the
// attributes named in data-tr-attrs="title aria-label" are translated in the
// same context. The English texts are kept on the element, so the call can
// be repeated after every change of language.
export function translateElements(root) {
    for (const element of root.querySelectorAll("[data-tr]")) {
        const context = element.dataset.tr;
        if (element.dataset.trSource === undefined) element.dataset.trSource = element.textContent.trim();
        if (element.dataset.trSource) element.textContent = plain(tr(context, element.dataset.trSource));
        for (const name of (element.dataset.trAttrs || "").split(/\s+/).filter(Boolean)) {
            const key = `trSource${name.replace(/(^|-)(\w)/g, (_, __, c) => c.toUpperCase())}`;
            if (element.dataset[key] === undefined) element.dataset[key] = element.getAttribute(name) || "";
            if (element.dataset[key]) element.setAttribute(name, plain(tr(context, element.dataset[key])));
        }
    }
}
