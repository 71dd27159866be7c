<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KmmEditor</name>
    <message>
        <source>Gamepad stick</source>
        <translation>Gamepad stick</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Keyboard and mouse</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <translation>Key bindings</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Show keys on-screen</source>
        <translation>Show keys on-screen</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Changes will be saved automatically</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>True</source>
        <translation>True</translation>
    </message>
    <message>
        <source>False</source>
        <translation>False</translation>
    </message>
    <message>
        <source>Dpad settings</source>
        <translation>Dpad settings</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Radius 1</source>
        <translation>Radius 1</translation>
    </message>
    <message>
        <source>Radius 2</source>
        <translation>Radius 2</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Activation time</source>
        <translation>Activation time</translation>
    </message>
    <message>
        <source>Activation speed</source>
        <translation>Activation speed</translation>
    </message>
    <message>
        <source>Dead zone radius</source>
        <translation>Dead zone radius</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Speed Modifier 1</source>
        <translation>Speed modifier 1</translation>
    </message>
    <message>
        <source>Speed Modifier 2</source>
        <translation>Speed modifier 2</translation>
    </message>
    <message>
        <source>Edge scroll settings</source>
        <translation>Edge scroll settings</translation>
    </message>
    <message>
        <source>X velocity</source>
        <translation>X velocity</translation>
    </message>
    <message>
        <source>Y velocity</source>
        <translation>Y velocity</translation>
    </message>
    <message>
        <source>X active margin</source>
        <translation>X active margin</translation>
    </message>
    <message>
        <source>Y active margin</source>
        <translation>Y active margin</translation>
    </message>
    <message>
        <source>Speed up factor</source>
        <translation>Speed up factor</translation>
    </message>
    <message>
        <source>Reset delay</source>
        <translation>Reset delay</translation>
    </message>
    <message>
        <source>Speed up wait time</source>
        <translation>Speed up wait time</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>Edge Scroll</source>
        <translation>Edge scroll</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Freelook settings</source>
        <translation>Freelook settings</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Key up</source>
        <translation>Key up</translation>
    </message>
    <message>
        <source>Key down</source>
        <translation>Key down</translation>
    </message>
    <message>
        <source>Key left</source>
        <translation>Key left</translation>
    </message>
    <message>
        <source>Key right</source>
        <translation>Key right</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Device type</translation>
    </message>
    <message>
        <source>Swipe speed</source>
        <translation>Swipe speed</translation>
    </message>
    <message>
        <source>Edge reset delay</source>
        <translation>Edge reset delay</translation>
    </message>
    <message>
        <source>Free look</source>
        <translation>Free look</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>MOBA Dpad settings</source>
        <translation>MOBA Dpad settings</translation>
    </message>
    <message>
        <source>Hero dummy</source>
        <translation>Hero dummy</translation>
    </message>
    <message>
        <source>Place the hero dummy to the center of the screen for calibration</source>
        <translation>Place the hero dummy to the center of the screen for calibration</translation>
    </message>
    <message>
        <source>Cancel movement</source>
        <translation>Cancel movement</translation>
    </message>
    <message>
        <source>Place the point on the cancel key</source>
        <translation>Place the point on the cancel key</translation>
    </message>
    <message>
        <source>Cancel skill enabled</source>
        <translation>Cancel skill enabled</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Dummy position X</source>
        <translation>Dummy position X</translation>
    </message>
    <message>
        <source>Dummy position Y</source>
        <translation>Dummy position Y</translation>
    </message>
    <message>
        <source>Hero speed</source>
        <translation>Hero speed</translation>
    </message>
    <message>
        <source>MOBA D-Pad</source>
        <translation>MOBA D-Pad</translation>
    </message>
    <message>
        <source>Hero</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>MOBASkill settings</source>
        <translation>MOBA skill settings</translation>
    </message>
    <message>
        <source>Cancel skill</source>
        <translation>Cancel skill</translation>
    </message>
    <message>
        <source>Stop MOBA Dpad</source>
        <translation>Stop MOBA Dpad</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activate</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot settings</source>
        <translation>Aim, pan and shoot settings</translation>
    </message>
    <message>
        <source>Look around mode</source>
        <translation>Look around mode</translation>
    </message>
    <message>
        <source>Place the eye icon on the look around control if available</source>
        <translation>Place the eye icon on the look around control if available</translation>
    </message>
    <message>
        <source>Free look enabled</source>
        <translation>Free look enabled</translation>
    </message>
    <message>
        <source>Fire with left click</source>
        <translation>Fire with left click</translation>
    </message>
    <message>
        <source>Place the fire icon in the fire weapon control on the screen</source>
        <translation>Place the fire icon in the fire weapon control on the screen</translation>
    </message>
    <message>
        <source>Shoot on click enabled</source>
        <translation>Shoot on click enabled</translation>
    </message>
    <message>
        <source>Mouse sensitivity X</source>
        <translation>Mouse sensitivity X</translation>
    </message>
    <message>
        <source>Mouse sensitivity Y</source>
        <translation>Mouse sensitivity Y</translation>
    </message>
    <message>
        <source>Tweaks</source>
        <translation>Tweaks</translation>
    </message>
    <message>
        <source>Mouse acceleration</source>
        <translation>Mouse acceleration</translation>
    </message>
    <message>
        <source>Start/Stop</source>
        <translation>Start/Stop</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>Suspend</translation>
    </message>
    <message>
        <source>Free look position X</source>
        <translation>Free look position X</translation>
    </message>
    <message>
        <source>Free look position Y</source>
        <translation>Free look position Y</translation>
    </message>
    <message>
        <source>Action position X</source>
        <translation>Action position X</translation>
    </message>
    <message>
        <source>Action position Y</source>
        <translation>Action position Y</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Rotate settings</source>
        <translation>Rotate settings</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Anticlockwise</source>
        <translation>Anticlockwise</translation>
    </message>
    <message>
        <source>Origin X</source>
        <translation>Origin X</translation>
    </message>
    <message>
        <source>Origin Y</source>
        <translation>Origin Y</translation>
    </message>
    <message>
        <source>XRadius</source>
        <translation>XRadius</translation>
    </message>
    <message>
        <source>Starting angle</source>
        <translation>Starting angle</translation>
    </message>
    <message>
        <source>Rotation tweaks</source>
        <translation>Rotation tweaks</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Create new profile</source>
        <translation>Create new profile</translation>
    </message>
    <message>
        <source>Script settings</source>
        <translation>Script settings</translation>
    </message>
    <message>
        <source>Script key</source>
        <translation>Script key</translation>
    </message>
    <message>
        <source>Script X</source>
        <translation>Script X</translation>
    </message>
    <message>
        <source>Script Y</source>
        <translation>Script Y</translation>
    </message>
    <message>
        <source>Scroll settings</source>
        <translation>Scroll settings</translation>
    </message>
    <message>
        <source>Scroll X</source>
        <translation>Scroll X</translation>
    </message>
    <message>
        <source>Scroll Y</source>
        <translation>Scroll Y</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Override</source>
        <translation>Override</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Scroll</translation>
    </message>
    <message>
        <source>Swipe settings</source>
        <translation>Swipe settings</translation>
    </message>
    <message>
        <source>Swipe up</source>
        <translation>Swipe up</translation>
    </message>
    <message>
        <source>Swipe down</source>
        <translation>Swipe down</translation>
    </message>
    <message>
        <source>Swipe left</source>
        <translation>Swipe left</translation>
    </message>
    <message>
        <source>Swipe right</source>
        <translation>Swipe right</translation>
    </message>
    <message>
        <source>Swipe &amp; hold</source>
        <translation>Swipe and hold</translation>
    </message>
    <message>
        <source>Tap settings</source>
        <translation>Tap settings</translation>
    </message>
    <message>
        <source>Tap key</source>
        <translation>Tap key</translation>
    </message>
    <message>
        <source>Repeated Tap settings</source>
        <translation>Repeated tap settings</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Repeat until key up</source>
        <translation>Repeat until key up</translation>
    </message>
    <message>
        <source>Tilt settings</source>
        <translation>Tilt settings</translation>
    </message>
    <message>
        <source>Tilt X</source>
        <translation>Tilt X</translation>
    </message>
    <message>
        <source>Tilt Y</source>
        <translation>Tilt Y</translation>
    </message>
    <message>
        <source>Tilt radius</source>
        <translation>Tilt radius</translation>
    </message>
    <message>
        <source>Max tilt angle</source>
        <translation>Max tilt angle</translation>
    </message>
    <message>
        <source>Auto reset</source>
        <translation>Auto reset</translation>
    </message>
    <message>
        <source>Error: Invalid scheme name</source>
        <translation>Error: Invalid scheme name</translation>
    </message>
    <message>
        <source>Error: Scheme name cannot contain</source>
        <translation>Error: Scheme name cannot contain</translation>
    </message>
    <message>
        <source>Delete scheme</source>
        <translation>Delete scheme</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this control scheme?</source>
        <translation>Are you sure you want to delete this control scheme?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Tallowmers game controls</source>
        <translation>Tallowmers game controls</translation>
    </message>
    <message>
        <source>Would you like to save changes to the game controls and close?</source>
        <translation>Would you like to save changes to the game controls and close?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>Create or edit your gamepad controls here.</source>
        <translation>Create or edit your gamepad controls here.</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Controls editor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Control scheme</source>
        <translation>Control scheme</translation>
    </message>
    <message>
        <source>Update controls</source>
        <translation>Update controls</translation>
    </message>
    <message>
        <source>Update control schemes</source>
        <translation>Update control schemes</translation>
    </message>
    <message>
        <source>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</source>
        <translation>All control schemes provided by Tallowmers will be updated. Any edits made previously will be removed.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>Add controls</source>
        <translation>Add controls</translation>
    </message>
    <message>
        <source>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</source>
        <translation>Drag the actions on the screen to bind keys. Right click to fine-tune settings.</translation>
    </message>
    <message>
        <source>Tap spot</source>
        <translation>Tap spot</translation>
    </message>
    <message>
        <source>Repeated Tap</source>
        <translation>Repeated tap</translation>
    </message>
    <message>
        <source>D-pad</source>
        <translation>D-pad</translation>
    </message>
    <message>
        <source>Aim, pan &amp; shoot</source>
        <translation>Aim, pan and shoot</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Swipe</source>
        <translation>Swipe</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>MOBA Skill pad</source>
        <translation>MOBA Skill pad</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Current configuration actions</source>
        <translation>Current configuration actions</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</source>
        <translation>The selected scheme will reset to the default scheme provided by Tallowmers, all your changes will be lost.</translation>
    </message>
    <message>
        <source>Incompatible control scheme</source>
        <translation>Incompatible control scheme</translation>
    </message>
    <message>
        <source>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</source>
        <translation>You can only import and use Control Schemes exported from Tallowmers version 4.180 and above.</translation>
    </message>
    <message>
        <source>Learn why</source>
        <translation>Learn why</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Zoom settings</source>
        <translation>Zoom settings</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Modifier key</source>
        <translation>Modifier key</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Export schemes</source>
        <translation>Export schemes</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Schemes Import Window</source>
        <translation>Import schemes window</translation>
    </message>
    <message>
        <source>Import Schemes</source>
        <translation>Import schemes</translation>
    </message>
    <message>
        <source>Scheme will be imported as</source>
        <translation>Scheme will be imported as</translation>
    </message>
    <message>
        <source>Scheme exists, enter a new name</source>
        <translation>Scheme exists, enter a new name</translation>
    </message>
    <message>
        <source>Invalid list of Script commands.</source>
        <translation>Invalid list of Script commands.</translation>
    </message>
    <message>
        <source>Script editor</source>
        <translation>Script editor</translation>
    </message>
    <message>
        <source>Create your customized script that performs a set of actions at the click of a button</source>
        <translation>Create your customized script that performs a set of actions at the click of a button</translation>
    </message>
    <message>
        <source>Script guide</source>
        <translation>Script guide</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Ctrl + X</source>
        <translation>Ctrl + X</translation>
    </message>
    <message>
        <source>Ctrl + C</source>
        <translation>Ctrl + C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl + V</source>
        <translation>Ctrl + V</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>Left Click</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Middle click</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X button1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X button2</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</source>
        <translation>The game controls were changed while you edited them. Your changes were not saved: close the editor and open it again.</translation>
    </message>
    <message>
        <source>Your changes could not be saved.</source>
        <translation>Your changes could not be saved.</translation>
    </message>
    <message>
        <source>Schemes exported successfully</source>
        <translation>Schemes exported successfully</translation>
    </message>
    <message>
        <source>Schemes imported successfully</source>
        <translation>Schemes imported successfully</translation>
    </message>
    <message>
        <source>An unexpected error has occurred while updating controls.</source>
        <translation>An unexpected error has occurred while updating controls.</translation>
    </message>
    <message>
        <source>There are currently no control schemes available for this app.</source>
        <translation>There are currently no control schemes available for this app.</translation>
    </message>
    <message>
        <source>CFG has been updated</source>
        <translation>CFG has been updated</translation>
    </message>
    <message>
        <source>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</source>
        <translation>The game controls of this app are in a form the editor cannot read. They keep working, but changes made here cannot be saved.</translation>
    </message>
    <message>
        <source>Control using</source>
        <translation>Control using</translation>
    </message>
    <message>
        <source>D-PAD</source>
        <translation>D-PAD</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Left stick</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Right stick</translation>
    </message>
    <message>
        <source>Free look control</source>
        <translation>Free look control</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Skill settings</source>
        <translation>Skill settings</translation>
    </message>
    <message>
        <source>Quick cast</source>
        <translation>Quick cast</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells</source>
        <translation>Press and release the control key to cast spells</translation>
    </message>
    <message>
        <source>Auto cast</source>
        <translation>Auto cast</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells on the nearest enemy</source>
        <translation>Press and release the control key to cast spells on the nearest enemy</translation>
    </message>
    <message>
        <source>Manual cast</source>
        <translation>Manual cast</translation>
    </message>
    <message>
        <source>Press and release the control key to cast spells, then left-click of the mouse to cast spells</source>
        <translation>Press and release the control key to cast spells, then left-click of the mouse to cast spells</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>Stop movement</source>
        <translation>Stop movement</translation>
    </message>
    <message>
        <source>If checked, the hero will stop moving as soon as the spell is cast.</source>
        <translation>If checked, the hero will stop moving as soon as the spell is cast.</translation>
    </message>
    <message>
        <source>Read more</source>
        <translation>Read more</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>More settings</translation>
    </message>
    <message>
        <source>Trigger action on</source>
        <translation>Trigger action on</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Long press</source>
        <translation>Long press</translation>
    </message>
    <message>
        <source>The schemes could not be exported: the file cannot be written there.</source>
        <translation>The schemes could not be exported: the file cannot be written there.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the folder cannot be written.</source>
        <translation>Your changes could not be saved: the folder cannot be written.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the disk is full.</source>
        <translation>Your changes could not be saved: the disk is full.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the game controls would be too large to load.</source>
        <translation>Your changes could not be saved: the game controls would be too large to load.</translation>
    </message>
    <message>
        <source>Importing schemes...</source>
        <translation>Importing schemes...</translation>
    </message>
    <message>
        <source>Saving game controls...</source>
        <translation>Saving game controls...</translation>
    </message>
    <message>
        <source>The game controls were changed while you edited them. Your changes were not saved.</source>
        <translation>The game controls were changed while you edited them. Your changes were not saved.</translation>
    </message>
    <message>
        <source>Your choice was not saved: the game controls changed meanwhile.</source>
        <translation>Your choice was not saved: the game controls changed meanwhile.</translation>
    </message>
    <message>
        <source>Cannot import this file</source>
        <translation>Cannot import this file</translation>
    </message>
    <message>
        <source>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</source>
        <translation>Your changes could not be saved: there would be %1 control schemes, and at most %2 can be loaded.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</source>
        <translation>Your changes could not be saved: the scheme &quot;%1&quot; would hold %2 controls, and at most %3 can be loaded.</translation>
    </message>
    <message>
        <source>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>Your changes could not be saved: control %1 of the scheme &quot;%2&quot; cannot be loaded.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</source>
        <translation>This file cannot be imported: it is %1 MB, and at most %2 MB can be loaded.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</source>
        <translation>This file cannot be imported: it holds %1 control schemes, and at most %2 can be loaded.</translation>
    </message>
    <message>
        <source>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</source>
        <translation>This file cannot be imported: its scheme &quot;%1&quot; holds %2 controls, and at most %3 can be loaded.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds more than the game controls can load.</source>
        <translation>This file cannot be imported: it holds more than the game controls can load.</translation>
    </message>
    <message>
        <source>This file cannot be imported: it holds no game controls.</source>
        <translation>This file cannot be imported: it holds no game controls.</translation>
    </message>
    <message>
        <source>A scheme can hold at most %1 controls. Delete one before you add another.</source>
        <translation>A scheme can hold at most %1 controls. Delete one before you add another.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</source>
        <translation>The game controls of an app can hold at most %1 control schemes. Delete one before you add another.</translation>
    </message>
    <message>
        <source>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</source>
        <translation>The game controls of an app can hold at most %1 control schemes: importing these would make %2. Tick fewer, or delete schemes first.</translation>
    </message>
    <message>
        <source>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</source>
        <translation>This file cannot be imported: control %1 of its scheme &quot;%2&quot; cannot be loaded.</translation>
    </message>
</context>
<context>
    <name>KmmGameControlsPopup</name>
    <message>
        <source>Game controls</source>
        <translation>Game controls</translation>
    </message>
    <message>
        <source>On-screen controls</source>
        <translation>On-screen controls</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Controls for</source>
        <translation>Controls for</translation>
    </message>
    <message>
        <source>Keyboard and mouse</source>
        <translation>Keyboard and mouse</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <source>Mouse sensitivity</source>
        <translation>Mouse sensitivity</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Open advanced editor</source>
        <translation>Open advanced editor</translation>
    </message>
</context>
<context>
    <name>KmmOverlay</name>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>X button1</source>
        <translation>X button1</translation>
    </message>
    <message>
        <source>X button2</source>
        <translation>X button2</translation>
    </message>
    <message>
        <source>MouseWheelUp</source>
        <translation>Wheel up</translation>
    </message>
    <message>
        <source>MouseWheelDown</source>
        <translation>Wheel down</translation>
    </message>
</context>
<context>
    <name>MnsShortcut</name>
    <message>
        <source>Cannot run multiple macros</source>
        <translation>Cannot run multiple macros</translation>
    </message>
    <message>
        <source>Only a single macro can be played at a time</source>
        <translation>Only a single macro can be played at a time</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
</context>
<context>
    <name>MnsSyncOperationWindow</name>
    <message>
        <source>Sync operations</source>
        <translation>Sync operations</translation>
    </message>
    <message>
        <source>No syncable instance.</source>
        <translation>No syncable instance.</translation>
    </message>
    <message>
        <source>Launch more instances to start syncing.</source>
        <translation>Launch more instances to start syncing.</translation>
    </message>
    <message>
        <source>Open Instance Manager.</source>
        <translation>Open Instance Manager.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Start sync</source>
        <translation>Start sync</translation>
    </message>
    <message>
        <source>Stop syncing</source>
        <translation>Stop syncing</translation>
    </message>
    <message>
        <source>Pause syncing</source>
        <translation>Pause syncing</translation>
    </message>
    <message>
        <source>Resume syncing</source>
        <translation>Resume syncing</translation>
    </message>
</context>
<context>
    <name>PlrAboutSetting</name>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>available</source>
        <translation>available</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>More info</translation>
    </message>
    <message>
        <source>You are on the latest version</source>
        <translation>You are on the latest version</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Download Update</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Support site</source>
        <translation>Support site</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Use of Tallowmers is subject to its %1.</source>
        <translation>Use of Tallowmers is subject to its %1.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Terms of use</translation>
    </message>
</context>
<context>
    <name>PlrAdvancedSetting</name>
    <message>
        <source>Connect to Android at 127.0.0.1:%1</source>
        <translation>Connect to Android at 127.0.0.1:%1</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>Failed to switch abi</source>
        <translation>Failed to switch abi</translation>
    </message>
    <message>
        <source>Application binary interface (ABI)</source>
        <translation>Application binary interface (ABI)</translation>
    </message>
    <message>
        <source>Android debug bridge</source>
        <translation>Android debug bridge</translation>
    </message>
    <message>
        <source>Only enable ADB when you need it: any program on this computer can then control Android.</source>
        <translation>Only enable ADB when you need it: any program on this computer can then control Android.</translation>
    </message>
    <message>
        <source>Input debugging</source>
        <translation>Input debugging</translation>
    </message>
    <message>
        <source>Show visual feedback for taps</source>
        <translation>Show visual feedback for taps</translation>
    </message>
    <message>
        <source>Show pointer location for current touch data</source>
        <translation>Show pointer location for current touch data</translation>
    </message>
</context>
<context>
    <name>PlrAudioSetting</name>
    <message>
        <source>Speakers</source>
        <translation>Speakers</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
</context>
<context>
    <name>PlrBackendFiles</name>
    <message>
        <source>Open media folder</source>
        <translation>Open media folder</translation>
    </message>
    <message>
        <source>This desktop could not open the media folder. Your media is saved in:
%1</source>
        <translation>This desktop could not open the media folder. Your media is saved in:
%1</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>The media folder could not be created:
%1</source>
        <translation>The media folder could not be created:
%1</translation>
    </message>
</context>
<context>
    <name>PlrBootProgressBar</name>
    <message>
        <source>Action will resume after boot up</source>
        <translation>Action will resume after boot up</translation>
    </message>
    <message>
        <source>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</source>
        <translation>Tip: Press the keyboard shortcut shown on a button&apos;s tooltip to use it without the mouse.</translation>
    </message>
    <message>
        <source>Tip: Use game controls to play with your keyboard and mouse.</source>
        <translation>Tip: Use game controls to play with your keyboard and mouse.</translation>
    </message>
    <message>
        <source>Tip: Eco mode lowers the frame rate to save power while you play.</source>
        <translation>Tip: Eco mode lowers the frame rate to save power while you play.</translation>
    </message>
    <message>
        <source>Tip: Drag an APK file onto the window to install it.</source>
        <translation>Tip: Drag an APK file onto the window to install it.</translation>
    </message>
    <message>
        <source>Tip: Drop photos and videos onto the window to share them with Android.</source>
        <translation>Tip: Drop photos and videos onto the window to share them with Android.</translation>
    </message>
    <message>
        <source>Tip: Run several instances side by side with the Multi-instance Manager.</source>
        <translation>Tip: Run several instances side by side with the Multi-instance Manager.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Starting Tallowmers, please wait.</source>
        <translation>Starting Tallowmers, please wait.</translation>
    </message>
</context>
<context>
    <name>PlrCoreSvc</name>
    <message>
        <source>Tallowmers is making some changes</source>
        <translation>Tallowmers is making some changes</translation>
    </message>
    <message>
        <source>Changes required to launch</source>
        <translation>Changes required to launch</translation>
    </message>
    <message>
        <source>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</source>
        <translation>Tallowmers needs to make some changes to launch because some of your Windows files were updated recently. It may take a few minutes to fix the issue.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Know More</source>
        <translation>Know More</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers. Please send a problem report.</source>
        <translation>Cannot start Tallowmers. Please send a problem report.</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Failed to launch</source>
        <translation>Failed to launch</translation>
    </message>
    <message>
        <source>To use Tallowmers 5, please disable Hyper-V first.</source>
        <translation>To use Tallowmers 5, please disable Hyper-V first.</translation>
    </message>
    <message>
        <source>Check FAQ</source>
        <translation>Check FAQ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Cannot start Tallowmers</translation>
    </message>
    <message>
        <source>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</source>
        <translation>Tallowmers cannot start as hardware-assisted virtualization is disabled on your PC. This can be enabled from your BIOS.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>View solution</translation>
    </message>
    <message>
        <source>Hyper-V inaccessible</source>
        <translation>Hyper-V inaccessible</translation>
    </message>
    <message>
        <source>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</source>
        <translation>Would you like to grant permission to the current user to use Hyper-V? A restart will be required.</translation>
    </message>
    <message>
        <source>Grant And Restart</source>
        <translation>Grant And Restart</translation>
    </message>
    <message>
        <source>Incompatible Windows settings</source>
        <translation>Incompatible Windows settings</translation>
    </message>
    <message>
        <source>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</source>
        <translation>To launch Tallowmers, you may either change your Windows settings or install a new version of Tallowmers 5. We have an FAQ that explains your options in detail.</translation>
    </message>
    <message>
        <source>Review the FAQ</source>
        <translation>Review the FAQ</translation>
    </message>
    <message>
        <source>Unexpected shutdown. Please send a problem report.</source>
        <translation>Unexpected shutdown. Please send a problem report.</translation>
    </message>
    <message>
        <source>Report problem</source>
        <translation>Report problem</translation>
    </message>
    <message>
        <source>The folder cannot be written:
%1</source>
        <translation>The folder cannot be written:
%1</translation>
    </message>
</context>
<context>
    <name>PlrDeviceSetting</name>
    <message>
        <source>Device profile changes saved</source>
        <translation>Device profile changes saved</translation>
    </message>
    <message>
        <source>Failed to switch device profile</source>
        <translation>Failed to switch device profile</translation>
    </message>
    <message>
        <source>Root access changes saved</source>
        <translation>Root access changes saved</translation>
    </message>
    <message>
        <source>Failed to enable root access</source>
        <translation>Failed to enable root access</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>Device profile</source>
        <translation>Device profile</translation>
    </message>
    <message>
        <source>Changing this will delete Android framework data</source>
        <translation>Changing this will delete Android framework data</translation>
    </message>
    <message>
        <source>There was an error fetching the profiles. Please make sure your internet connection is working.</source>
        <translation>There was an error fetching the profiles. Please make sure your internet connection is working.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Network provider</source>
        <translation>Network provider</translation>
    </message>
    <message>
        <source>Root Access</source>
        <translation>Root Access</translation>
    </message>
    <message>
        <source>Enable root access</source>
        <translation>Enable root access</translation>
    </message>
    <message>
        <source>Root access lets apps change the system. Only enable it if you trust the apps you install.</source>
        <translation>Root access lets apps change the system. Only enable it if you trust the apps you install.</translation>
    </message>
</context>
<context>
    <name>PlrFiles</name>
    <message>
        <source>Choose File(s)</source>
        <translation>Choose File(s)</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Choose a Folder</translation>
    </message>
</context>
<context>
    <name>PlrGamepadSetting</name>
    <message>
        <source>Gamepad detection</source>
        <translation>Gamepad detection</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with your gamepad</source>
        <translation>Allow Tallowmers to connect with your gamepad</translation>
    </message>
    <message>
        <source>Allow games direct access to your gamepad</source>
        <translation>Allow games direct access to your gamepad</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
</context>
<context>
    <name>PlrLaunchQyvWindow</name>
    <message>
        <source>Play Android games instantly</source>
        <translation>Play Android games instantly</translation>
    </message>
    <message>
        <source>powered by Cloud</source>
        <translation>powered by Cloud</translation>
    </message>
    <message>
        <source>No download required</source>
        <translation>No download required</translation>
    </message>
    <message>
        <source>No device limitations</source>
        <translation>No device limitations</translation>
    </message>
    <message>
        <source>New games every week</source>
        <translation>New games every week</translation>
    </message>
    <message>
        <source>Try Tallowmers X</source>
        <translation>Try Tallowmers X</translation>
    </message>
</context>
<context>
    <name>PlrMediaFolderDialog</name>
    <message>
        <source>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</source>
        <translation>Your media will be automatically saved in the Android Gallery and in the folder below. You may choose a custom folder.</translation>
    </message>
    <message>
        <source>Choose custom</source>
        <translation>Choose custom</translation>
    </message>
    <message>
        <source>Use current</source>
        <translation>Use current</translation>
    </message>
</context>
<context>
    <name>PlrPopups</name>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
</context>
<context>
    <name>PlrPreferencesSetting</name>
    <message>
        <source>Changes saved</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>Failed to change language</source>
        <translation>Failed to change language</translation>
    </message>
    <message>
        <source>Tallowmers does not have the required permissions to store in the folder you have selected</source>
        <translation>Tallowmers does not have the required permissions to store in the folder you have selected</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Allow Tallowmers to connect with Discord</source>
        <translation>Allow Tallowmers to connect with Discord</translation>
    </message>
    <message>
        <source>Create desktop shortcuts for apps after install</source>
        <translation>Create desktop shortcuts for apps after install</translation>
    </message>
    <message>
        <source>ESC key behavior</source>
        <translation>ESC key behavior</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>Exit fullscreen</translation>
    </message>
    <message>
        <source>Unlock mouse cursor</source>
        <translation>Unlock mouse cursor</translation>
    </message>
    <message>
        <source>Media folder</source>
        <translation>Media folder</translation>
    </message>
    <message>
        <source>Change path</source>
        <translation>Change path</translation>
    </message>
    <message>
        <source>Enable Tallowmers to access Windows Pictures and Documents folders</source>
        <translation>Enable Tallowmers to access Windows Pictures and Documents folders</translation>
    </message>
</context>
<context>
    <name>PlrScreenTranslateWindow</name>
    <message>
        <source>Translated image</source>
        <translation>Translated image</translation>
    </message>
    <message>
        <source>Translation error</source>
        <translation>Translation error</translation>
    </message>
    <message>
        <source>An unexpected error has occured. Please check your internet connection and try again.</source>
        <translation>An unexpected error has occured. Please check your internet connection and try again.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>PlrScreenshotSavedPopup</name>
    <message>
        <source>Screenshot saved</source>
        <translation>Screenshot saved</translation>
    </message>
    <message>
        <source>View in Windows folder</source>
        <translation>View in Windows folder</translation>
    </message>
    <message>
        <source>View in Gallery</source>
        <translation>View in Gallery</translation>
    </message>
</context>
<context>
    <name>PlrSettingsPage</name>
    <message>
        <source>Changes saved</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>Changes could not be saved: the disk is full. Free some space and try again.</source>
        <translation>Changes could not be saved: the disk is full. Free some space and try again.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the settings folder cannot be written to.</source>
        <translation>Changes could not be saved: the settings folder cannot be written to.</translation>
    </message>
    <message>
        <source>Changes could not be saved. Please try again.</source>
        <translation>Changes could not be saved. Please try again.</translation>
    </message>
</context>
<context>
    <name>PlrSettingsSection</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>PlrShortcuts</name>
    <message>
        <source>Cannot use windows shortcuts</source>
        <translation>Cannot use windows shortcuts</translation>
    </message>
</context>
<context>
    <name>PlrShortcutsSetting</name>
    <message>
        <source>Window actions</source>
        <translation>Window actions</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Toggle fullscreen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>System actions</source>
        <translation>System actions</translation>
    </message>
    <message>
        <source>Increase volume</source>
        <translation>Increase volume</translation>
    </message>
    <message>
        <source>Decrease volume</source>
        <translation>Decrease volume</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Mute/Unmute</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Take screenshot</translation>
    </message>
    <message>
        <source>Android actions</source>
        <translation>Android actions</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Shake</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Recent apps</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Game controls</translation>
    </message>
    <message>
        <source>Toggle game controls</source>
        <translation>Toggle game controls</translation>
    </message>
    <message>
        <source>Controls editor</source>
        <translation>Controls editor</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Eco mode</translation>
    </message>
    <message>
        <source>Show/Hide on-screen controls</source>
        <translation>Show/Hide on-screen controls</translation>
    </message>
    <message>
        <source>Lock/unlock mouse cursor</source>
        <translation>Lock/unlock mouse cursor</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Open media folder</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Open macro manager</translation>
    </message>
    <message>
        <source>Multi-instance manager</source>
        <translation>Multi-instance manager</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Sync operations</translation>
    </message>
    <message>
        <source>Install APK</source>
        <translation>Install APK</translation>
    </message>
    <message>
        <source>Play/pause sync operations</source>
        <translation>Play/pause sync operations</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Trim memory</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Set location</translation>
    </message>
    <message>
        <source>Screen translation</source>
        <translation>Screen translation</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Changes saved</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Type a sequence of keys to assign it as a shortcut for the relevant action</source>
        <translation>Type a sequence of keys to assign it as a shortcut for the relevant action</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another action</source>
        <translation>This shortcut is already being used for another action</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Restore default</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restore defaults</translation>
    </message>
    <message>
        <source>Are you sure you want to restore the shortcuts to their default keys?</source>
        <translation>Are you sure you want to restore the shortcuts to their default keys?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>PlrSidebar</name>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Toggle fullscreen</translation>
    </message>
    <message>
        <source>Lock mouse cursor</source>
        <translation>Lock mouse cursor</translation>
    </message>
    <message>
        <source>Game controls</source>
        <translation>Game controls</translation>
    </message>
    <message>
        <source>Open macro manager</source>
        <translation>Open macro manager</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Sync operations</translation>
    </message>
    <message>
        <source>Trim memory</source>
        <translation>Trim memory</translation>
    </message>
    <message>
        <source>Install apk</source>
        <translation>Install apk</translation>
    </message>
    <message>
        <source>Take screenshot</source>
        <translation>Take screenshot</translation>
    </message>
    <message>
        <source>Open media folder</source>
        <translation>Open media folder</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Shake</source>
        <translation>Shake</translation>
    </message>
    <message>
        <source>Set location</source>
        <translation>Set location</translation>
    </message>
    <message>
        <source>Multi-instance Manager</source>
        <translation>Multi-instance Manager</translation>
    </message>
    <message>
        <source>Eco mode</source>
        <translation>Eco mode</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Recents</source>
        <translation>Recents</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Collapse sidebar</source>
        <translation>Collapse sidebar</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Mute/Unmute</source>
        <translation>Mute/Unmute</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Eco FPS(1-30)</source>
        <translation>Eco FPS(1-30)</translation>
    </message>
</context>
<context>
    <name>PlrTopbar</name>
    <message>
        <source>Enjoyed playing %1 on %2?</source>
        <translation>Enjoyed playing %1 on %2?</translation>
    </message>
    <message>
        <source>Enjoyed playing on %1?</source>
        <translation>Enjoyed playing on %1?</translation>
    </message>
    <message>
        <source>Tell us about your experience. We&apos;re listening!</source>
        <translation>Tell us about your experience. We&apos;re listening!</translation>
    </message>
    <message>
        <source>Close %1</source>
        <translation>Close %1</translation>
    </message>
    <message>
        <source>Would you like to exit %1 ?</source>
        <translation>Would you like to exit %1 ?</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Recent apps</source>
        <translation>Recent apps</translation>
    </message>
    <message>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Sync operations</source>
        <translation>Sync operations</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Critical performance warning</translation>
    </message>
    <message>
        <source>Help and support</source>
        <translation>Help and support</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Expand sidebar</source>
        <translation>Expand sidebar</translation>
    </message>
    <message>
        <source>Support FAQs</source>
        <translation>Support FAQs</translation>
    </message>
    <message>
        <source>Report a problem</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Pin to top</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Share feedback</source>
        <translation>Share feedback</translation>
    </message>
    <message>
        <source>This question will be asked again: the settings file cannot be written.</source>
        <translation>This question will be asked again: the settings file cannot be written.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Export macro</source>
        <translation>Export macro</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Select destination folder</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Import Macro</source>
        <translation>Import Macro</translation>
    </message>
    <message>
        <source>Macro with the same name exists.</source>
        <translation>Macro with the same name exists.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Incompatible macros</source>
        <translation>Incompatible macros</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Edit merged macro</source>
        <translation>Edit merged macro</translation>
    </message>
    <message>
        <source>Merge macros</source>
        <translation>Merge macros</translation>
    </message>
    <message>
        <source>Enter a valid integer</source>
        <translation>Enter a valid integer</translation>
    </message>
    <message>
        <source>Existing macros</source>
        <translation>Existing macros</translation>
    </message>
    <message>
        <source>How to merge macros?</source>
        <translation>How to merge macros?</translation>
    </message>
    <message>
        <source>Click + to add macros from the list on the left.</source>
        <translation>Click + to add macros from the list on the left.</translation>
    </message>
    <message>
        <source>Reorder macros by dragging them in the desired order.</source>
        <translation>Reorder macros by dragging them in the desired order.</translation>
    </message>
    <message>
        <source>Give the merged macro a name and click merge.</source>
        <translation>Give the merged macro a name and click merge.</translation>
    </message>
    <message>
        <source>Macros to merge</source>
        <translation>Macros to merge</translation>
    </message>
    <message>
        <source>Name of merged macro</source>
        <translation>Name of merged macro</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Unify</source>
        <translation>Unify</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Drag to sort</source>
        <translation>Drag to sort</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Ungroup</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Enter a valid integer greater than 0</source>
        <translation>Enter a valid integer greater than 0</translation>
    </message>
    <message>
        <source>Interval(sec)</source>
        <translation>Interval(sec)</translation>
    </message>
    <message>
        <source>Execution Speed</source>
        <translation>Execution Speed</translation>
    </message>
    <message>
        <source>Delay next script by(sec)</source>
        <translation>Delay next script by(sec)</translation>
    </message>
    <message>
        <source>Unify %1</source>
        <translation>Unify %1</translation>
    </message>
    <message>
        <source>You will not be able to configure settings for a unified macro</source>
        <translation>You will not be able to configure settings for a unified macro</translation>
    </message>
    <message>
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message>
        <source>A macro with same name already exists</source>
        <translation>A macro with same name already exists</translation>
    </message>
    <message>
        <source>This is a reserved file name</source>
        <translation>This is a reserved file name</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Select files</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON files (*.json)</translation>
    </message>
    <message>
        <source>Macro name</source>
        <translation>Macro name</translation>
    </message>
    <message>
        <source>Created on</source>
        <translation>Created on</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>%1 macro manager</source>
        <translation>%1 macro manager</translation>
    </message>
    <message>
        <source>The macro loop must be run atleast once</source>
        <translation>The macro loop must be run atleast once</translation>
    </message>
    <message>
        <source>No timer set to run macro</source>
        <translation>No timer set to run macro</translation>
    </message>
    <message>
        <source>Please provide a name for the macro. Changes were not saved.</source>
        <translation>Please provide a name for the macro. Changes were not saved.</translation>
    </message>
    <message>
        <source>Macro name cannot contain following characters</source>
        <translation>Macro name cannot contain following characters</translation>
    </message>
    <message>
        <source>No operation was performed</source>
        <translation>No operation was performed</translation>
    </message>
    <message>
        <source>Please stop the currently running macro to launch another one</source>
        <translation>Please stop the currently running macro to launch another one</translation>
    </message>
    <message>
        <source>%1 macros imported successfully.</source>
        <translation>%1 macros imported successfully.</translation>
    </message>
    <message>
        <source>Macros exported successfully.</source>
        <translation>Macros exported successfully.</translation>
    </message>
    <message>
        <source>Cannot import macro file</source>
        <translation>Cannot import macro file</translation>
    </message>
    <message>
        <source>%1 macro imported successfully.</source>
        <translation>%1 macro imported successfully.</translation>
    </message>
    <message>
        <source>Macro unified successfully</source>
        <translation>Macro unified successfully</translation>
    </message>
    <message>
        <source>Processing macros</source>
        <translation>Processing macros</translation>
    </message>
    <message>
        <source>Delete a dependent macro?</source>
        <translation>Delete a dependent macro?</translation>
    </message>
    <message>
        <source>Delete anyway</source>
        <translation>Delete anyway</translation>
    </message>
    <message>
        <source>Don’t delete</source>
        <translation>Don’t delete</translation>
    </message>
    <message>
        <source>Delete Macro</source>
        <translation>Delete Macro</translation>
    </message>
    <message>
        <source>Would you like to delete selected macro ?</source>
        <translation>Would you like to delete selected macro ?</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Record new macro</source>
        <translation>Record new macro</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>No macros</source>
        <translation>No macros</translation>
    </message>
    <message>
        <source>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</source>
        <translation>Record or import macros to automate boring tasks in-game. You can also import macros from Tallowmers 4</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Execute macro when player starts</source>
        <translation>Execute macro when player starts</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Merge settings</source>
        <translation>Merge settings</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Tallowmers macro recorder</source>
        <translation>Tallowmers macro recorder</translation>
    </message>
    <message>
        <source>Discard changes and close this window?</source>
        <translation>Discard changes and close this window?</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <translation>Discard changes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Repeat execution</source>
        <translation>Repeat execution</translation>
    </message>
    <message>
        <source>Repeat action</source>
        <translation>Repeat action</translation>
    </message>
    <message>
        <source>time(s)</source>
        <translation>time(s)</translation>
    </message>
    <message>
        <source>For a duration of</source>
        <translation>For a duration of</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>MM</source>
        <translation>MM</translation>
    </message>
    <message>
        <source>SS</source>
        <translation>SS</translation>
    </message>
    <message>
        <source>Infinitely until stopped</source>
        <translation>Infinitely until stopped</translation>
    </message>
    <message>
        <source>Interval between executions</source>
        <translation>Interval between executions</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>minutes, restart Tallowmers</source>
        <translation>minutes, restart Tallowmers</translation>
    </message>
    <message>
        <source>Don’t show macro window when execution finishes</source>
        <translation>Don’t show macro window when execution finishes</translation>
    </message>
    <message>
        <source>This shortcut is already being used for another macro</source>
        <translation>This shortcut is already being used for another macro</translation>
    </message>
    <message>
        <source>Please stop the recording first</source>
        <translation>Please stop the recording first</translation>
    </message>
    <message>
        <source>Left stick</source>
        <translation>Left stick</translation>
    </message>
    <message>
        <source>Right stick</source>
        <translation>Right stick</translation>
    </message>
    <message>
        <source>RS Up</source>
        <translation>RS Up</translation>
    </message>
    <message>
        <source>RS Down</source>
        <translation>RS Down</translation>
    </message>
    <message>
        <source>RS Left</source>
        <translation>RS Left</translation>
    </message>
    <message>
        <source>RS Right</source>
        <translation>RS Right</translation>
    </message>
    <message>
        <source>LS Up</source>
        <translation>LS Up</translation>
    </message>
    <message>
        <source>LS Down</source>
        <translation>LS Down</translation>
    </message>
    <message>
        <source>LS Left</source>
        <translation>LS Left</translation>
    </message>
    <message>
        <source>LS Right</source>
        <translation>LS Right</translation>
    </message>
    <message>
        <source>Windows default</source>
        <translation>Windows default</translation>
    </message>
    <message>
        <source>Restart your computer</source>
        <translation>Restart your computer</translation>
    </message>
    <message>
        <source>Your computer needs to restart for the changes to take effect.</source>
        <translation>Your computer needs to restart for the changes to take effect.</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Restart now</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>CapsLock</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <source>Mul</source>
        <translation>Mul</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Macros could not be exported. Check that the folder can be written and has room.</source>
        <translation>Macros could not be exported. Check that the folder can be written and has room.</translation>
    </message>
    <message>
        <source>%1 macro could not be imported.</source>
        <translation>%1 macro could not be imported.</translation>
    </message>
    <message>
        <source>%1 macros could not be imported.</source>
        <translation>%1 macros could not be imported.</translation>
    </message>
    <message>
        <source>The recording was stopped: it reached the largest size a macro can have.</source>
        <translation>The recording was stopped: it reached the largest size a macro can have.</translation>
    </message>
    <message>
        <source>The macro could not be unified: it would be larger than a macro can be.</source>
        <translation>The macro could not be unified: it would be larger than a macro can be.</translation>
    </message>
    <message>
        <source>The recording could not be saved.</source>
        <translation>The recording could not be saved.</translation>
    </message>
    <message>
        <source>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</source>
        <translation>The macro was not deleted: the merged macro &quot;%1&quot; runs it and cannot become a plain macro.</translation>
    </message>
    <message>
        <source>Your choice could not be saved: the settings file cannot be written.</source>
        <translation>Your choice could not be saved: the settings file cannot be written.</translation>
    </message>
    <message>
        <source>Changes could not be saved: the macro folder cannot be written to.</source>
        <translation>Changes could not be saved: the macro folder cannot be written to.</translation>
    </message>
    <message>
        <source>Changes were not saved: the macros were changed in another instance.</source>
        <translation>Changes were not saved: the macros were changed in another instance.</translation>
    </message>
    <message>
        <source>Shortcut already used by another macro, so imported without it: %1</source>
        <translation>Shortcut already used by another macro, so imported without it: %1</translation>
    </message>
    <message>
        <source>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</source>
        <translation>Changes were not saved: the macro &quot;%1&quot; was changed or deleted in another instance.</translation>
    </message>
</context>
<context>
    <name>UiDisplaySetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Changes will apply on next launch</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <translation>Ultrawide</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Supported resolution range for Width is : %1</source>
        <translation>Supported resolution range for Width is : %1</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Supported resolution range for Height is : %1</source>
        <translation>Supported resolution range for Height is : %1</translation>
    </message>
    <message>
        <source>Recommended resolution</source>
        <translation>Recommended resolution</translation>
    </message>
    <message>
        <source>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</source>
        <translation>NOTE: Keyboard controls at these resolutions are supported only for Wild Rift. Controls may not work as expected for other games.</translation>
    </message>
    <message>
        <source>Pixel density</source>
        <translation>Pixel density</translation>
    </message>
    <message>
        <source> DPI (</source>
        <translation> DPI (</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Supported range for DPI is: 10-999</source>
        <translation>Supported range for DPI is: 10-999</translation>
    </message>
    <message>
        <source>NOTE: Changing the DPI may affect your overall gameplay experience.</source>
        <translation>NOTE: Changing the DPI may affect your overall gameplay experience.</translation>
    </message>
    <message>
        <source>Mouse cursor style</source>
        <translation>Mouse cursor style</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>System default</translation>
    </message>
</context>
<context>
    <name>UiGraphicsSetting</name>
    <message>
        <source>Changes will apply on next launch</source>
        <translation>Changes will apply on next launch</translation>
    </message>
    <message>
        <source>Graphics engine mode</source>
        <translation>Graphics engine mode</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibility</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Advanced mode</source>
        <translation>Advanced mode</translation>
    </message>
    <message>
        <source>Legacy mode</source>
        <translation>Legacy mode</translation>
    </message>
    <message>
        <source>Graphics renderer</source>
        <translation>Graphics renderer</translation>
    </message>
    <message>
        <source>Interface renderer</source>
        <translation>Interface renderer</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>ASTC Textures (Beta)</source>
        <translation>ASTC Textures (Beta)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Software Decoding</source>
        <translation>Software Decoding</translation>
    </message>
    <message>
        <source>Hardware Decoding</source>
        <translation>Hardware Decoding</translation>
    </message>
    <message>
        <source>Hardware decoding is not available, instead Software decoding will be used</source>
        <translation>Hardware decoding is not available, instead Software decoding will be used</translation>
    </message>
    <message>
        <source>GPU settings</source>
        <translation>GPU settings</translation>
    </message>
    <message>
        <source>GPU in use</source>
        <translation>GPU in use</translation>
    </message>
    <message>
        <source>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</source>
        <translation>Prefer dedicated GPU(for NVIDIA GPU&apos;s)</translation>
    </message>
</context>
<context>
    <name>UiLoadingPopup</name>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
</context>
<context>
    <name>UiLoadingScreen</name>
    <message>
        <source>Restarting</source>
        <translation>Restarting</translation>
    </message>
</context>
<context>
    <name>UiPerformanceSetting</name>
    <message>
        <source>Some changes will apply on next launch</source>
        <translation>Some changes will apply on next launch</translation>
    </message>
    <message>
        <source>For the changes to reflect in other running instances, please manually restart them.</source>
        <translation>For the changes to reflect in other running instances, please manually restart them.</translation>
    </message>
    <message>
        <source>CPU allocation</source>
        <translation>CPU allocation</translation>
    </message>
    <message>
        <source>High (%1 Cores)</source>
        <translation>High (%1 Cores)</translation>
    </message>
    <message>
        <source>Medium (%1 Cores)</source>
        <translation>Medium (%1 Cores)</translation>
    </message>
    <message>
        <source>Low (1 Core)</source>
        <translation>Low (1 Core)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</source>
        <translation>Tallowmers is currently limited to using 1 CPU core. To utilize more CPU cores, please enable hardware-assisted virtualization.</translation>
    </message>
    <message>
        <source>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</source>
        <translation>Assigning all CPU cores to Tallowmers will cause overall system to lag/slowdown</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>View solution</translation>
    </message>
    <message>
        <source>Memory allocation</source>
        <translation>Memory allocation</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Supported RAM range is : %1</source>
        <translation>Supported RAM range is : %1</translation>
    </message>
    <message>
        <source>Performance mode</source>
        <translation>Performance mode</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>High Performance</source>
        <translation>High Performance</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>Low Memory</translation>
    </message>
    <message>
        <source>This setting is applied to all instances</source>
        <translation>This setting is applied to all instances</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frame rate</translation>
    </message>
    <message>
        <source>Enable high frame rate</source>
        <translation>Enable high frame rate</translation>
    </message>
    <message>
        <source>Enable VSync (To prevent screen tearing)</source>
        <translation>Enable VSync (To prevent screen tearing)</translation>
    </message>
    <message>
        <source>Display FPS during gameplay</source>
        <translation>Display FPS during gameplay</translation>
    </message>
</context>
<context>
    <name>UiSettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Discard Changes</translation>
    </message>
    <message>
        <source>Are you sure you want to discard changes and leave this tab?</source>
        <translation>Are you sure you want to discard changes and leave this tab?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Restart Tallowmers</source>
        <translation>Restart Tallowmers</translation>
    </message>
    <message>
        <source>Some of the changes need Tallowmers to restart. Do you want to restart now?</source>
        <translation>Some of the changes need Tallowmers to restart. Do you want to restart now?</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Restart Now</translation>
    </message>
    <message>
        <source>Your changes on this tab could not be saved. Discard them and leave this tab?</source>
        <translation>Your changes on this tab could not be saved. Discard them and leave this tab?</translation>
    </message>
    <message>
        <source>Some of your changes could not be saved. Discard them and close the settings?</source>
        <translation>Some of your changes could not be saved. Discard them and close the settings?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard your changes and close the settings?</source>
        <translation>Are you sure you want to discard your changes and close the settings?</translation>
    </message>
</context>
<context>
    <name>UiTextImageField</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Cannot start Tallowmers</source>
        <translation>Cannot start Tallowmers</translation>
    </message>
    <message>
        <source>An unexpected error has occurred (Error code: %1).</source>
        <translation>An unexpected error has occurred (Error code: %1).</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Unable to initialize graphics.</source>
        <translation>Unable to initialize graphics.</translation>
    </message>
</context>
<context>
    <name>plr</name>
    <message>
        <source>Please choose a file</source>
        <translation>Please choose a file</translation>
    </message>
    <message>
        <source>Press {%1} to exit fullscreen</source>
        <translation>Press {%1} to exit fullscreen</translation>
    </message>
    <message>
        <source>Press {%1} to use mouse for look around.</source>
        <translation>Press {%1} to use mouse for look around.</translation>
    </message>
    <message>
        <source>Press {%1} to unlock mouse cursor</source>
        <translation>Press {%1} to unlock mouse cursor</translation>
    </message>
    <message>
        <source>Installing App</source>
        <translation>Installing App</translation>
    </message>
    <message>
        <source>Installation error</source>
        <translation>Installation error</translation>
    </message>
    <message>
        <source>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</source>
        <translation>Unfortunately, this app could not be installed. Please verify the installation file before trying again.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>File(s) imported to Media Manager</source>
        <translation>File(s) imported to Media Manager</translation>
    </message>
    <message>
        <source>Error importing some files. Check Media Manager to review</source>
        <translation>Error importing some files. Check Media Manager to review</translation>
    </message>
    <message>
        <source>Error importing files to Media Manager</source>
        <translation>Error importing files to Media Manager</translation>
    </message>
    <message>
        <source>Error: Importing a folder is not supported</source>
        <translation>Error: Importing a folder is not supported</translation>
    </message>
    <message>
        <source>%1 MB memory freed up</source>
        <translation>%1 MB memory freed up</translation>
    </message>
    <message>
        <source>Gamepad connected</source>
        <translation>Gamepad connected</translation>
    </message>
    <message>
        <source>%1 time</source>
        <translation>%1 time</translation>
    </message>
    <message>
        <source>Gamepad detected</source>
        <translation>Gamepad detected</translation>
    </message>
    <message>
        <source>You can play your favorite games using gamepad on Tallowmers.</source>
        <translation>You can play your favorite games using gamepad on Tallowmers.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Do not show again</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>Okay</translation>
    </message>
    <message>
        <source>Critical performance warning</source>
        <translation>Critical performance warning</translation>
    </message>
    <message>
        <source>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</source>
        <translation>Tallowmers is currently limited to using 1 CPU core since hardware-assisted virtualization is disabled.</translation>
    </message>
    <message>
        <source>View solution</source>
        <translation>View solution</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Graphics</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Device settings</source>
        <translation>Device settings</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>The screenshot could not be saved: no media folder is set</source>
        <translation>The screenshot could not be saved: no media folder is set</translation>
    </message>
    <message>
        <source>The screenshot could not be saved to %1</source>
        <translation>The screenshot could not be saved to %1</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; could not be read, so it did not play.</source>
        <translation>The macro &quot;%1&quot; could not be read, so it did not play.</translation>
    </message>
</context>
</TS>
