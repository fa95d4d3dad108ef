// The whole screens layer.
#pragma once

#include "platform/ui/Classes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/CxEdits.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/SiLang.h"
#include "platform/ui/StdCtrls.h"
