-- The kinds an entity may take, by fixed code: client 1, representative 2,
-- supplier 3, carrier 4, cattle producer 5, livestock advisor 6, employee 7,
-- cooperative member 9, third party 10. ATIVADO 0 hides a kind's filter.
CREATE TABLE vorna_ven.tipo_entidade (
  id_tipo_entidade     numeric(10)  PRIMARY KEY,
  codigo_tipo_entidade numeric(4)   NOT NULL UNIQUE,
  descricao            varchar(60)  NOT NULL,
  ativado              numeric(1)   NOT NULL DEFAULT 1
);
INSERT INTO vorna_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao, ativado) VALUES
  (11, 1, 'CLIENTE', 1), (12, 2, 'REPRESENTANTE', 1), (13, 3, 'FORNECEDOR', 1),
  (14, 4, 'TRANSPORTADORA', 1), (15, 5, 'PECUARISTA', 1), (16, 6, 'ASSESSOR PECUARIO', 1),
  (17, 7, 'FUNCIONARIO', 1), (19, 9, 'COOPERADO', 1), (20, 10, 'TERCEIRO', 1);

-- The kind links and rights name one of these kinds.
ALTER TABLE vorna_ven.relacionamento_entidade
  ADD CONSTRAINT relacionamento_entidade_tipo FOREIGN KEY (id_tipo_entidade) REFERENCES vorna_ven.tipo_entidade;
ALTER TABLE vorna_ven.item_setup_entidade
  ADD CONSTRAINT item_setup_entidade_tipo FOREIGN KEY (id_tipo_entidade) REFERENCES vorna_ven.tipo_entidade;
