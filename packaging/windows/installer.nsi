; SPDX-License-Identifier: GPL-3.0-or-later
; Alembo's installer for Windows, in Polish. It installs for the user alone
; (the default, with no administrator rights, in
; $LOCALAPPDATA\Programs\Alembo) or for all users (in Program Files, as an
; administrator): the page that asks, or /CurrentUser or /AllUsers on the
; command line, with /S for a silent installation.
;
; The build passes in, with /D:
;   VERSION      the program's version, 2.3.0
;   VERSION_QUAD the same in four numbers, 2.3.0.0
;   ICON         the program's icon (.ico)
;   FILE_LISTS   the folder of installed_files.nsh, removed_files.nsh and
;                installed_size.nsh (nsis_file_lists.py)
;   OUTFILE      the installer to write

; A 64-bit installer, as the program is: it reads and writes the registry's
; and Program Files' 64-bit views.
Target amd64-unicode
SetCompressor /SOLID lzma
; The files' times are not kept: the installer's bytes depend on their
; contents alone.
SetDateSave off

Name "Alembo"
OutFile "${OUTFILE}"
BrandingText "Alembo ${VERSION}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Alembo"
!define SHORTCUT "$SMPROGRAMS\Alembo.lnk"
!include "${FILE_LISTS}\installed_size.nsh"

; Per user by default; all users for an administrator who chooses it. The
; uninstaller learns which from its command line (UninstallString).
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "Alembo"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\alembo.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\CZYTAJ.TXT"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Polish"

; The installer's own version information.
VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductName" "Alembo"
VIAddVersionKey /LANG=${LANG_POLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_POLISH} "FileDescription" "Instalator programu Alembo"
VIAddVersionKey /LANG=${LANG_POLISH} "CompanyName" "The Alembo developers"
VIAddVersionKey /LANG=${LANG_POLISH} "LegalCopyright" "GPL-3.0-or-later"

; A folder given with /D= stands over the mode's.
Function .onInit
  StrCpy $0 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $0 != ""
    StrCpy $INSTDIR $0
  ${EndIf}
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Alembo"
  !include "${FILE_LISTS}\installed_files.nsh"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The shortcut starts the program in its folder.
  SetOutPath "$INSTDIR"
  CreateShortCut "${SHORTCUT}" "$INSTDIR\alembo.exe" "" "$INSTDIR\alembo.exe" 0

  ; Add/Remove Programs, in HKCU or HKLM as the mode is.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Alembo"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\alembo.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "The Alembo developers"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_SIZE_KB}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer wrote, file by file; a folder goes only when
; it is empty, so that the files a teacher put there stay with it.
Section "Uninstall"
  !include "${FILE_LISTS}\removed_files.nsh"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
