<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<!-- Qt's own texts in Lithuanian that Qt 6 ships no catalogue for: its
     older catalogue of all of Qt still translates most of the file dialogs,
     but the standard buttons and the file dialog's type column ("Folder")
     take their texts from the contexts below since Qt 6. Compiled with
     lrelease only, not kept by lupdate. -->
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>Gerai</translation></message>
    <message><source>Save</source><translation>Įrašyti</translation></message>
    <message><source>Save All</source><translation>Įrašyti visus</translation></message>
    <message><source>Open</source><translation>Atverti</translation></message>
    <message><source>&amp;Yes</source><translation>&amp;Taip</translation></message>
    <message><source>Yes to &amp;All</source><translation>Taip &amp;viskam</translation></message>
    <message><source>&amp;No</source><translation>&amp;Ne</translation></message>
    <message><source>N&amp;o to All</source><translation>N&amp;e viskam</translation></message>
    <message><source>Abort</source><translation>Nutraukti</translation></message>
    <message><source>Retry</source><translation>Kartoti</translation></message>
    <message><source>Ignore</source><translation>Nepaisyti</translation></message>
    <message><source>Close</source><translation>Užverti</translation></message>
    <message><source>Cancel</source><translation>Atsisakyti</translation></message>
    <message><source>Discard</source><translation>Atmesti</translation></message>
    <message><source>Help</source><translation>Žinynas</translation></message>
    <message><source>Apply</source><translation>Pritaikyti</translation></message>
    <message><source>Reset</source><translation>Atstatyti</translation></message>
    <message><source>Restore Defaults</source><translation>Atkurti numatytąsias</translation></message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message><source>&amp;OK</source><translation>&amp;Gerai</translation></message>
    <message><source>&amp;Save</source><translation>Į&amp;rašyti</translation></message>
    <message><source>&amp;Cancel</source><translation>&amp;Atsisakyti</translation></message>
    <message><source>&amp;Close</source><translation>&amp;Užverti</translation></message>
    <message><source>Close without Saving</source><translation>Užverti neįrašius</translation></message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>File</source><translation>Failas</translation></message>
    <message><source>Alias</source><translation>Pseudonimas</translation></message>
    <message><source>Drive</source><translation>Diskas</translation></message>
    <message><source>File Folder</source><translation>Failų aplankas</translation></message>
    <message><source>Folder</source><translation>Aplankas</translation></message>
    <message><source>Unknown</source><translation>Nežinomas</translation></message>
    <message><source>Shortcut</source><translation>Nuoroda</translation></message>
</context>
</TS>
