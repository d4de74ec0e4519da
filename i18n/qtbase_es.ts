<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<!-- Qt's own texts in Spanish that Qt's Spanish catalogue lacks: the file
     dialog's type column ("Folder") takes its texts from this context since
     Qt 6. Compiled with lrelease only, not kept by lupdate. -->
<context>
    <name>QAbstractFileIconProvider</name>
    <message><source>File</source><translation>Archivo</translation></message>
    <message><source>Alias</source><translation>Alias</translation></message>
    <message><source>Drive</source><translation>Unidad</translation></message>
    <message><source>File Folder</source><translation>Carpeta de archivos</translation></message>
    <message><source>Folder</source><translation>Carpeta</translation></message>
    <message><source>Unknown</source><translation>Desconocido</translation></message>
    <message><source>Shortcut</source><translation>Acceso directo</translation></message>
</context>
</TS>
