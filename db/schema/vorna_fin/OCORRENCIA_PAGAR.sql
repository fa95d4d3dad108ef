-- Kinds of occurrence a payable title can log; some change the title
-- (ATUALIZA_TITULO = 1), e.g. a rebate: TIPO_COMPLEMENTO 'N', CAMPO_MODIFICACAO
-- 'A', TIPO_MODIFICACAO 'A'.
CREATE TABLE vorna_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(10) PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  complemento         numeric(1) DEFAULT 0,
  tipo_complemento    varchar(1),
  campo_modificacao   varchar(1),
  tipo_modificacao    varchar(1),
  atualiza_titulo     numeric(1) DEFAULT 0
);
-- Users allowed to log a kind; a kind without rows is open to everybody.
CREATE TABLE vorna_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric(10) NOT NULL,
  usuario             varchar(30) NOT NULL,
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
-- 1: occurrences of the kind wait for the payables approval.
ALTER TABLE vorna_fin.ocorrencia_pagar ADD COLUMN IF NOT EXISTS necessita_aprovacao numeric(1) DEFAULT 0;
