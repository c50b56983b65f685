; Tolvane's setup program for Windows: per user, with no administrator rights, into
; %LOCALAPPDATA%\Programs\Tolvane, with a Start-menu entry and an entry under Apps. Both it and
; the uninstaller take /S. Made by scripts/windows.sh:
;   makensis -DVERSION=0.1.0 -DFILES=<installed folder> -DOUTFILE=<setup.exe> tolvane.nsi
Unicode true
; The 32-bit stub does not run under a 64-bit-only Wine, and Tolvane is 64-bit anyway.
Target amd64-unicode
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolvane"

Name "Tolvane"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Tolvane"
ShowInstDetails nevershow
ShowUninstDetails nevershow

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${FILES}/*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Tolvane.lnk" "$INSTDIR\tolvane.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tolvane"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tolvane.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tolvane"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; All it installed, and the value `tolvane --autostart` writes.
Section "Uninstall"
    SetShellVarContext current
    Delete "$SMPROGRAMS\Tolvane.lnk"
    DeleteRegValue HKCU "Software\Microsoft\Windows\CurrentVersion\Run" "Tolvane"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ; Its parent key, which this setup program may have made, if nothing else is in it now.
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
    RMDir /r "$INSTDIR\plugins"
    RMDir /r "$INSTDIR\translations"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\tolvane.exe"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; Likewise the user's programs folder.
    RMDir "$LOCALAPPDATA\Programs"
SectionEnd
