#include "frame/forms/C_DetailGrid7.h"

using namespace ui;

TCF_DetailGrid7::TCF_DetailGrid7(TComponent *AOwner) : TCF_Global_Form7(AOwner) {
    SetName(QStringLiteral("CF_DetailGrid7"));
    TWinControl *barra = ToolBar1 ? static_cast<TWinControl *>(ToolBar1) : this;
    B_Novo = NewToolButton(this, barra, QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                           QStringLiteral("Gravar e inserir um registro"), true);
    B_Grava = NewToolButton(this, barra, QStringLiteral("B_Grava"), QStringLiteral("&Grava"),
                            QStringLiteral("Gravar e fechar a tela"), true);
    B_Sair = NewToolButton(this, barra, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a janela"), true);

    Detail_PopupMenu = Make<TPopupMenu>(this, QStringLiteral("Detail_PopupMenu"));
    Novo1 = AddItem(this, Detail_PopupMenu, QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                    QStringLiteral("Ins"));
    Grava1 = AddItem(this, Detail_PopupMenu, QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                     QStringLiteral("Ctrl+S"));
    Sair1 = AddItem(this, Detail_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                    QStringLiteral("Ctrl+F4"));
    PopupMenu = Detail_PopupMenu;
    Child_PopupMenu = Make<TPopupMenu>(this, QStringLiteral("Child_PopupMenu"));
    Adiciona1 = AddItem(this, Child_PopupMenu, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                        QStringLiteral("Ctrl+Ins"));
    Modifica1 = AddItem(this, Child_PopupMenu, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                        QStringLiteral("Ctrl+Enter"));
    Exclui1 = AddItem(this, Child_PopupMenu, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                      QStringLiteral("Ctrl+Del"));

    B_Novo->OnClick = [this](TObject *s) { B_NovoClick(s); };
    B_Sair->OnClick = [this](TObject *s) { B_SairClick(s); };
    Novo1->OnClick = [this](TObject *) { B_Novo->Click(); };
    Grava1->OnClick = [this](TObject *) { B_Grava->Click(); };
}

void TCF_DetailGrid7::B_NovoClick(TObject *) {
    if (OnShow) OnShow(this);
}

void TCF_DetailGrid7::B_SairClick(TObject *) {
    Close();
}
