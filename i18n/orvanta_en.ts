<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Playback</name>
    <message numerus="yes">
        <location filename="../ui/playback/Playback.cpp" line="+56"/>
        <source>%n step(s) per second</source>
        <translation>
            <numerusform>%n step per second</numerusform>
            <numerusform>%n steps per second</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintHandoutDialog</name>
    <message numerus="yes">
        <location filename="../ui/inspector/PrintHandoutDialog.cpp" line="+209"/>
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RacePane</name>
    <message numerus="yes">
        <location filename="../ui/race/RacePane.cpp" line="+135"/>
        <source>path of %Ln step(s)</source>
        <translation>
            <numerusform>path of %Ln step</numerusform>
            <numerusform>path of %Ln steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>Path: %Ln step(s)</source>
        <translation>
            <numerusform>Path: %Ln step</numerusform>
            <numerusform>Path: %Ln steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>done after %Ln</source>
        <translation>
            <numerusform>done after %Ln</numerusform>
            <numerusform>done after %Ln</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RaceRanking</name>
    <message numerus="yes">
        <location filename="../ui/race/RaceRanking.cpp" line="+105"/>
        <source>No search found a path, though the destination can be reached in %Ln step(s).</source>
        <translation>
            <numerusform>No search found a path, though the destination can be reached in %Ln step.</numerusform>
            <numerusform>No search found a path, though the destination can be reached in %Ln steps.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>%1 found a shortest path after %L2 cell(s)</source>
        <translation>
            <numerusform>%1 found a shortest path after %L2 cell</numerusform>
            <numerusform>%1 found a shortest path after %L2 cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 found a path of %L2 steps after %L3 cell(s)</source>
        <translation>
            <numerusform>%1 found a path of %L2 steps after %L3 cell</numerusform>
            <numerusform>%1 found a path of %L2 steps after %L3 cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%1. %2 found none after %L3 cell(s).</source>
        <translation>
            <numerusform>%1. %2 found none after %L3 cell.</numerusform>
            <numerusform>%1. %2 found none after %L3 cells.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+9"/>
        <source>%1. %2 needed only %L3 cell(s), but its path is %L4 steps longer.</source>
        <translation>
            <numerusform>%1. %2 needed only %L3 cell, but its path is %L4 steps longer.</numerusform>
            <numerusform>%1. %2 needed only %L3 cells, but its path is %L4 steps longer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplayDescription</name>
    <message numerus="yes">
        <location filename="../ui/inspector/StepPanel.cpp" line="+40"/>
        <location filename="../ui/inspector/StepWords.cpp" line="+28"/>
        <source>%Ln step(s)</source>
        <translation>
            <numerusform>%Ln step</numerusform>
            <numerusform>%Ln steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/inspector/StepWords.cpp" line="+5"/>
        <source>%Ln cell(s)</source>
        <translation>
            <numerusform>%Ln cell</numerusform>
            <numerusform>%Ln cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../ui/inspector/DepthFirstWords.cpp" line="+27"/>
        <source>from %1 try %2: push %3, distance %4; %n more direction(s) to try at %1</source>
        <translation>
            <numerusform>from %1 try %2: push %3, distance %4; %n more direction to try at %1</numerusform>
            <numerusform>from %1 try %2: push %3, distance %4; %n more directions to try at %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>from %1 try %2: push %3; %n more direction(s) to try at %1</source>
        <translation>
            <numerusform>from %1 try %2: push %3; %n more direction to try at %1</numerusform>
            <numerusform>from %1 try %2: push %3; %n more directions to try at %1</numerusform>
        </translation>
    </message>
</context>
</TS>
