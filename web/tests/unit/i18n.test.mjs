// SPDX-License-Identifier: MIT
// The page's translations under node: the build's converter turns the
// desktop's catalogues into the page's, tr() picks the texts and plural
// forms Qt would, and every text the page's scripts ask for is in the
// catalogues under the context they name. Run: node --test web/tests/unit/
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import test from "node:test";
import { fileURLToPath } from "node:url";

import { arg, languageFor, plain, tr, useCatalogue } from "../../site/js/i18n.js";
import { SEARCH_TEXTS, TRAIL_LEGEND } from "../../site/js/words-search.js";
import { COLUMNS } from "../../site/js/comparison.js";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "..");
const converter = join(root, "web", "tools", "ts_to_json.py");
const languages = ["en", "de", "es", "lt"];

function convert(files) {
    const out = mkdtempSync(join(tmpdir(), "orvanta-i18n-"));
    const run = spawnSync("python3", [converter, out, ...files], { encoding: "utf8" });
    return { out, status: run.status, stderr: run.stderr };
}

const built = convert(languages.map((code) => join(root, "i18n", `orvanta_${code}.ts`)));
const catalogue = (code) => JSON.parse(readFileSync(join(built.out, `${code}.json`), "utf8"));

test("the desktop's catalogues become the page's, plural forms by the language's rule", () => {
    assert.equal(built.status, 0, built.stderr);
    const de = catalogue("de");
    assert.equal(de.ReplayDescription["Step %L1 of %L2: %3"], "Schritt %L1 von %L2: %3");
    assert.equal(catalogue("lt").ReplayDescription["%Ln step(s)"].length, 3);
    assert.equal(de.ReplayDescription["%Ln step(s)"].length, 2);
    // English holds only the plural forms; its other texts are the sources.
    assert.deepEqual(catalogue("en").ReplayDescription["%Ln step(s)"], ["%Ln step", "%Ln steps"]);
    assert.equal(catalogue("en").ReplayDescription["left"], undefined);
});

test("an unfinished text is left to its source, and a wrong count of plural forms stops the build", () => {
    const dir = mkdtempSync(join(tmpdir(), "orvanta-ts-"));
    const ts = (body) =>
        `<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="lt_LT">` +
        `<context><name>C</name>${body}</context></TS>`;
    const good = join(dir, "orvanta_lt.ts");
    writeFileSync(
        good,
        ts(
            `<message><source>Open</source><translation type="unfinished">Atv</translation></message>` +
                `<message><source>Close</source><translation>Uždaryti</translation></message>`
        )
    );
    const ok = convert([good]);
    assert.equal(ok.status, 0, ok.stderr);
    assert.deepEqual(JSON.parse(readFileSync(join(ok.out, "lt.json"), "utf8")), { C: { Close: "Uždaryti" } });

    writeFileSync(
        good,
        ts(
            `<message numerus="yes"><source>%n step(s)</source><translation>` +
                `<numerusform>%n a</numerusform><numerusform>%n b</numerusform></translation></message>`
        )
    );
    const wrong = convert([good]);
    assert.notEqual(wrong.status, 0);
    assert.match(wrong.stderr, /2 plural forms, the language has 3/);
});

test("tr() words a text as the desktop does: plural forms, numbers and placeholders", () => {
    const cases = [
        // language, context, source, count, arguments, expected
        ["de", "ReplayDescription", "Step %L1 of %L2: %3", undefined, [4, 1234, "x"], "Schritt 4 von 1.234: x"],
        ["de", "ReplayDescription", "%Ln step(s)", 1, [], "1 Schritt"],
        ["de", "ReplayDescription", "%Ln step(s)", 2500, [], "2.500 Schritte"],
        ["lt", "ReplayDescription", "%Ln step(s)", 1, [], "1 žingsnis"],
        ["lt", "ReplayDescription", "%Ln step(s)", 3, [], "3 žingsniai"],
        ["lt", "ReplayDescription", "%Ln step(s)", 11, [], "11 žingsnių"],
        ["lt", "ReplayDescription", "%Ln step(s)", 21, [], "21 žingsnis"],
        ["en", "ReplayDescription", "%Ln step(s)", 1, [], "1 step"],
        ["en", "ReplayDescription", "Step %L1 of %L2: %3", undefined, [1, 12345, "y"], "Step 1 of 12,345: y"],
        // A text the catalogue lacks is its source, placeholders filled.
        ["de", "NoSuchContext", "%2 before %1", undefined, ["a", "b"], "b before a"],
        ["es", "ReplayDescription", "left", undefined, [], "izquierda"],
    ];
    for (const [code, context, source, n, values, expected] of cases) {
        useCatalogue(code, catalogue(code));
        assert.equal(arg(tr(context, source, n), ...values), expected, `${code}: ${source}`);
    }
    // Values are not read for placeholders again, and a placeholder without a value stays.
    assert.equal(arg("%1 then %3", "%3", "z"), "%3 then z");
    assert.equal(arg("%1 of %2", "a"), "a of %2");
    assert.equal(plain("&File"), "File");
    assert.equal(plain("Black && white"), "Black & white");
    assert.equal(languageFor(["fr-FR", "de-AT", "en"]), "de");
    assert.equal(languageFor(["fr"]), "en");
    useCatalogue("en", catalogue("en"));
});

// A string literal's text as JavaScript reads it: \n, \t, \uXXXX, \" ...
function unquote(body) {
    const named = { n: "\n", t: "\t", r: "\r" };
    return body.replace(/\\(u\{[0-9a-fA-F]+\}|u[0-9a-fA-F]{4}|.)/g, (_, e) =>
        e[0] === "u" && e.length > 1 ? String.fromCodePoint(parseInt(e.replace(/[u{}]/g, ""), 16)) : named[e] ?? e
    );
}

// Every tr("Context", "text") the page's scripts write, and every
// data-tr="Context" element of the page, is a text of the catalogues under
// that context (a mistyped context or text would show English in every
// language), with plural forms exactly where the call passes a count.
test("every text the page asks for is in the catalogues", () => {
    const texts = new Map();
    const sources = readFileSync(join(root, "i18n", "orvanta_de.ts"), "utf8");
    for (const context of sources.matchAll(/<context>\s*<name>([^<]*)<\/name>([\s\S]*?)<\/context>/g)) {
        for (const message of context[2].matchAll(/<message( numerus="yes")?>[\s\S]*?<source>([^<]*)<\/source>/g)) {
            const source = message[2]
                .replace(/&lt;/g, "<")
                .replace(/&gt;/g, ">")
                .replace(/&quot;/g, '"')
                .replace(/&apos;/g, "'")
                .replace(/&amp;/g, "&");
            texts.set(`${context[1]}\u0004${source}`, Boolean(message[1]));
        }
    }
    const site = join(root, "web", "site");
    const missing = [];
    const files = readdirSync(join(site, "js"))
        .filter((name) => name.endsWith(".js"))
        .map((name) => join(site, "js", name));
    for (const file of files) {
        const code = readFileSync(file, "utf8");
        // A call in either quotes: tr("Context", "text") or tr('Context', 'text').
        for (const call of code.matchAll(/\btr\(\s*(["'])([^"']+)\1,\s*(["'])((?:(?!\3)[^\\]|\\.)*)\3\s*([,)])/g)) {
            const source = unquote(call[4]);
            const plural = texts.get(`${call[2]}\u0004${source}`);
            if (plural === undefined) missing.push(`${file}: ${call[2]}: ${source}`);
            else if (plural !== (call[5] === ",")) missing.push(`${file}: ${call[2]}: ${source}: plural forms`);
        }
    }
    // The searches' words, kept in a table and translated where shown.
    const want = (context, source) => {
        if (source && !texts.has(`${context}\u0004${source}`)) missing.push(`words-search.js: ${context}: ${source}`);
    };
    for (const row of Object.values(SEARCH_TEXTS)) {
        for (const key of ["name", "frontierTitle", "noPath"]) want("ReplayDescription", row[key]);
        for (const line of row.legend) want("ReplayPicture", line.text);
        want("ReplayPicture", row.numbers);
        for (const [line] of row.pseudocode) want("Pseudocode", line);
    }
    for (const line of TRAIL_LEGEND) want("ReplayPicture", line.text);
    for (const title of COLUMNS) want("HeuristicsComparisonForm", title);
    let html = "";
    try {
        html = readFileSync(join(site, "index.html"), "utf8");
    } catch {
        // The page's frame is not there yet.
    }
    for (const element of html.matchAll(/data-tr="([^"]+)"[^>]*>\s*([^<]*[^<\s])\s*</g)) {
        const source = element[2].replace(/&amp;/g, "&");
        if (!texts.has(`${element[1]}\u0004${source}`)) missing.push(`index.html: ${element[1]}: ${source}`);
    }
    assert.deepEqual(missing, []);
});
