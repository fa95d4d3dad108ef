-- Due dates of payable titles released below the minimum payment term, per
-- user (USUARIO_LIBERADO empty = released for every user).
CREATE TABLE vorna_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric(4)  NOT NULL,
  codigo_fornecedor numeric(10) NOT NULL,
  numero_titulo     varchar(20) NOT NULL,
  data_vencimento   date        NOT NULL,
  usuario_liberado  varchar(30),
  usuario_liberacao varchar(30),
  data_liberacao    timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
