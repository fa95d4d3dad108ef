#include "platform/ui/RichEdit.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace ui {

TRichEdit::TRichEdit(TComponent *AOwner) : TWinControl(AOwner, new QTextEdit) {
    auto *te = TextEdit();
    te->resize(185, 89);
    te->setReadOnly(true);
    te->setTabChangesFocus(true);
    te->setAcceptRichText(false);
}

QTextEdit *TRichEdit::TextEdit() const { return qobject_cast<QTextEdit *>(widget_.data()); }

void TRichEdit::AddLine(const QString &text, TColor color, bool bold) {
    // one stored line per call, even when the text holds line breaks (as the
    // plain text shows them)
    linhas_.push_back({text, color, bold});
    auto *te = TextEdit();
    if (!te) return;
    QTextCursor c(te->document());
    c.movePosition(QTextCursor::End);
    if (linhas_.size() > 1) c.insertBlock();
    QTextCharFormat f;
    f.setForeground(ColorToQColor(color));
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    c.insertText(t, f);
    te->setTextCursor(c);
    te->ensureCursorVisible();
    // the new line is painted now; no other event runs meanwhile
    te->viewport()->repaint();
}

void TRichEdit::Clear() {
    linhas_.clear();
    if (auto *te = TextEdit()) te->clear();
}

int TRichEdit::LineCount() const { return int(linhas_.size()); }

QString TRichEdit::PlainText() const {
    QString t;
    for (const Linha &l : linhas_)
        t += l.texto + QLatin1String("\r\n");
    return t;
}

TColor TRichEdit::LineColor(int i) const { return linhas_.at(size_t(i)).cor; }
bool TRichEdit::LineBold(int i) const { return linhas_.at(size_t(i)).negrito; }

} // namespace ui
